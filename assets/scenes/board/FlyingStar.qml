import QtQuick
import Pelko
import "../kit"

// A star on its way between a cell and a counter.
Art {
    width: 72
    name: "icons/star"
    tint: Theme.star
    visible: false
}
