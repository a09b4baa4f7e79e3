import QtQuick
import "../kit"

// From one picture to the next.
Art {
    width: 56
    rotation: 180
    name: "icons/back"
    tint: Theme.softText
}
