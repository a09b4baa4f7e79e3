import QtQuick
import Pelko

// A screen comes in from the right over the board, or with `to: 0` goes back there.
Fade {
    id: root
    duration: to ? 0.22 : 0.16

    Track {
        target: root.target
        property: "x"
        keys: root.to ? [[0, 160], [root.duration, 0, Easing.OutCubic]] : [[0, 0], [root.duration, 160, Easing.InCubic]]
    }
}
