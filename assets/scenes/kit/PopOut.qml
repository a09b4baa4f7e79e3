import QtQuick
import Pelko

// An item shrinks out of view.
Fade {
    id: root
    to: 0
    duration: 0.14

    Track {
        target: root.target
        property: "scale"
        keys: [[0, 1], [root.duration, 0.92, Easing.InQuad]]
    }
}
