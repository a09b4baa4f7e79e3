import QtQuick
import Pelko
import "../kit"
import "../widgets"

// The two opponents come in from either side.
SimplePopins {
    id: root

    component Side: Panel {
        id: side

        property alias nameId: name.textId
        property bool isAi: false

        y: 640
        width: 440
        height: 440
        radius: 64

        Avatar {
            objectName: side.isAi ? "AvatarAi" : "AvatarPlayer"
            isAi: side.isAi
            x: (parent.width - width) / 2
            y: 40
            width: 260
        }

        Label {
            id: name
            x: 24
            y: 330
            width: parent.width - 2 * x
            size: 56
            color: Theme.accentText
        }
    }

    popinId: PopinIdEnum.IntroVersus
    viewInPlayableData: Fade {
        target: root
        duration: 0.15

        Track {
            target: player
            property: "x"
            keys: [[0, -300], [0.35, 70, Easing.OutBack]]
        }
        Track {
            target: computer
            property: "x"
            keys: [[0, 940], [0.35, 570, Easing.OutBack]]
        }
        Track {
            target: versus
            property: "scale"
            keys: [[0.2, 0], [0.45, 1, Easing.OutBack]]
        }
    }
    viewOutPlayableData: Fade {
        target: root
        to: 0
    }

    Backdrop {
        color: Qt.alpha(Theme.background, 0.94)
    }

    Side {
        id: player
        nameId: "popin.you"
        color: Theme.player
    }

    Side {
        id: computer
        nameId: "popin.computer"
        color: Theme.computer
        isAi: true
    }

    Panel {
        id: versus
        x: 540 - width / 2
        y: 860 - height / 2
        width: 170
        height: width
        radius: width / 2
        color: Theme.star
        borderColor: Theme.background
        borderWidth: 12

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            textId: "popin.versus"
            size: 72
            color: "#22303F"
        }
    }

    Label {
        x: 70
        y: 1150
        width: 940
        textId: "popin.goal"
        size: 56
    }
}
