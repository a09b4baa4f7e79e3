import QtQuick
import Pelko
import "../kit"

SimpleQuitPopup {
    closeButton: card.button
    popupIn: card.popupIn
    popupOut: card.popupOut

    TutorialCard {
        id: card
        titleId: "popup.deletedStats.title"
        textId: "popup.deletedStats"
        buttonTextId: "popup.ok"
        pictureHeight: 240

        Art {
            anchors.centerIn: parent
            width: 150
            name: "icons/check"
            tint: Theme.softText
        }
    }
}
