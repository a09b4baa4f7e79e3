import QtQuick
import Pelko

// The picture of a letter. It is as large as the cell that it lies in, the gap around it included.
Item {
    id: root

    property string letter
    // Whose it is, or whose turn it is while it belongs to the rack.
    property bool player: true
    // A played letter has its owner's full colour and mark: a dot for the player, a diamond for the computer.
    property bool played: true
    property bool outlined: false
    // From 0 to 1: how brightly it is lit.
    property real glow: 0
    readonly property real unit: width / 110
    readonly property color accent: player ? Theme.player : Theme.computer

    width: 110
    height: width

    Panel {
        anchors.fill: parent
        anchors.margins: -0.5 * root.unit
        radius: 27 * root.unit
        color: Theme.text
        visible: root.outlined
    }

    // The face's lower edge, which gives it depth.
    Panel {
        objectName: "Edge"
        x: 5 * root.unit
        y: 15 * root.unit
        width: 100 * root.unit
        height: 90 * root.unit
        radius: 22 * root.unit
        color: root.played ? (root.player ? "#1554AD" : "#A53A19") : (root.player ? "#9FC4F5" : "#F2B39C")
    }

    // The face, the label and the mark are what the board's check reads as painted; the badges keep clear of the face
    // and its edge.
    Panel {
        objectName: "Face"
        x: 5 * root.unit
        y: 5 * root.unit
        width: 100 * root.unit
        height: 92 * root.unit
        radius: 22 * root.unit
        color: root.played ? Qt.tint(root.accent, Qt.rgba(1, 1, 1, 0.55 * root.glow)) : (root.player ? "#DDEBFF" : "#FFE5DA")

        Label {
            objectName: "Label"
            anchors.fill: parent
            text: root.letter
            size: Math.max(1, 62 * root.unit)
            fontSizeMode: Text.FixedSize
            color: root.played ? Theme.accentText : (root.player ? "#1554AD" : "#A53A19")
        }

        Panel {
            objectName: "Mark"
            x: (root.player ? 10 : 79) * root.unit
            y: 10 * root.unit
            width: 11 * root.unit
            height: width
            radius: root.player ? width / 2 : root.unit
            rotation: root.player ? 0 : 45
            color: "#B8FFFFFF"
            visible: root.played
        }
    }
}
