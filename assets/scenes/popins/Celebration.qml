import QtQuick
import Pelko
import "../kit"

// A cheer with the number of stolen letters, in a burst of confetti.
CelebrationPopin {
    id: root

    property alias textId: cheer.textId
    property color accent: Theme.player
    property int confetti: 16
    property real burst

    letterCount: count
    viewInPlayableData: PopIn {
        target: stage
        from: 0.4

        Track {
            target: root
            property: "burst"
            keys: [[0, 0], [0.45, 1, Easing.OutCubic]]
        }
    }
    viewOutPlayableData: PopOut {
        target: stage
    }

    Item {
        id: stage
        x: 540
        y: 860

        Repeater {
            model: root.confetti

            Panel {
                // Steps of the golden angle spread any number of pieces evenly.
                readonly property real angle: index * 2.4
                readonly property real reach: root.burst * (390 + index * 37 % 110)

                x: Math.cos(angle) * reach - width / 2
                y: Math.sin(angle) * reach * 0.9 - height / 2
                width: 22 + index % 3 * 6
                height: 40
                radius: 8
                rotation: index * 53 + root.burst * 200
                color: [Theme.star, Theme.player, Theme.confirm, Theme.vortex, Theme.computer][index % 5]
            }
        }

        Panel {
            anchors.centerIn: parent
            width: 680
            height: 400
            radius: 72
            color: root.accent

            Label {
                id: cheer
                x: 40
                y: 32
                width: parent.width - 2 * x
                height: 110
                size: 88
                color: Theme.accentText
            }
            Label {
                id: count
                y: 130
                width: parent.width
                size: 140
                color: "#FFD866"
            }
            Label {
                x: 40
                y: 304
                width: parent.width - 2 * x
                textId: "popin.lettersStolen"
                color: Theme.accentText
            }
        }
    }
}
