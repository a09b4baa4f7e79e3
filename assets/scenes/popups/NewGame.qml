import QtQuick
import Pelko
import "../kit"

// Asked before the running match is left for a new one.
NewGamePopup {
    rewardedButton: noDefeat
    closeButtons: [keepPlaying, giveUp]
    popupIn: card.popupIn
    popupOut: card.popupOut

    PopupFrame {
        id: card
        titleId: "popup.newGame.title"

        Paragraph {
            textId: "popup.newGame"
        }
        TextButton {
            id: keepPlaying
            objectName: "KeepPlayingButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.newGame.keepPlaying"
        }
        TextButton {
            id: noDefeat
            objectName: "RewardedButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.newGame.noDefeat"
            icon: "icons/video"
            color: Theme.rewarded
        }
        TextButton {
            id: giveUp
            objectName: "GiveUpButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.newGame.giveUp"
            quiet: true
        }
    }
}
