import QtQuick
import Pelko
import "../kit"

// The round button of the trophy screen, with a dot while a trophy is new.
TrophyButtonBehaviour {
    id: root

    implicitWidth: face.width
    implicitHeight: face.height
    notif: dot

    IconButton {
        id: face
        objectName: "TrophyButton"
        icon: "icons/cup"
        tint: Theme.star

        ViewActionBehaviour {
            button: face
            viewEntityId: ViewEntityId.Trophy
        }
    }

    Panel {
        id: dot
        objectName: "TrophyDot"
        x: face.width - width * 0.8
        y: -height * 0.2
        width: 34
        height: width
        radius: width / 2
        color: Theme.computer
        borderWidth: 5
        borderColor: Theme.card
    }
}
