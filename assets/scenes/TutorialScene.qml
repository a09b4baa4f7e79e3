import QtQuick
import Pelko
import "kit"

// The rules in three lines, on a scene of their own.
TutorialView {
    objectName: "Tutorial"
    viewInPlayableData: frame.popupIn
    viewOutPlayableData: frame.popupOut

    DarkModeSwitcher {
    }

    PopupFrame {
        id: frame
        titleId: "tutorial.title"

        Word {
            anchors.horizontalCenter: parent.horizontalCenter
            letters: "PELKo"
        }
        Paragraph {
            textId: "tutorial.rules"
        }
        TextButton {
            id: play
            objectName: "PlayButton"
            textId: "common.continue"

            ActionIdButton {
                button: play
                actionId: ActionIdEnum.CloseTutorial
                isSingleUse: true
            }
        }
    }
}
