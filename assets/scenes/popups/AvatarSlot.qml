import QtQuick
import Pelko
import "../kit"

// One avatar of the choice. It rings in the player's colour while it is the chosen one.
ImprovedToggle {
    id: root

    readonly property Item picture: art

    width: 190
    height: 190
    button: face

    RaisedButton {
        id: face
        objectName: "Face"
        anchors.fill: parent
        radius: width / 2
        lip: 6
        color: root.isOn ? Theme.player : Theme.inset
        lipColor: root.isOn ? Qt.darker(Theme.player, 1.35) : Theme.dark ? "#0C1119" : "#E0D7C4"

        Art {
            id: art
            anchors.centerIn: parent
            width: parent.width - 34
        }
    }
}
