import QtQuick
import Pelko
import "../kit"
import "../widgets"

// Points at the player's avatar, which opens the profile.
SimpleQuitPopup {
    closeButton: card.button
    popupIn: card.popupIn
    popupOut: card.popupOut

    TutorialCard {
        id: card
        titleId: "popup.avatarTutorial.title"
        textId: "popup.avatarTutorial"
        pictureHeight: 360

        Panel {
            anchors.centerIn: parent
            width: 420
            height: 200
            radius: 40
            color: Theme.card
            borderColor: Theme.player
            borderWidth: 6

            Avatar {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                x: 200
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                text: "14"
                size: 96
                color: Theme.playerText
            }
        }
    }
}
