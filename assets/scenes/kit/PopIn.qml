import QtQuick
import Pelko

// An item springs into view.
Fade {
    id: root

    property real from: 0.85

    duration: 0.12

    Track {
        target: root.target
        property: "scale"
        keys: [[0, root.from], [0.25, 1, Easing.OutBack]]
    }
}
