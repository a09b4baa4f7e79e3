import QtQuick
import Pelko
import "../kit"

SimpleQuitPopup {
    closeButton: card.button
    popupIn: card.popupIn
    popupOut: card.popupOut

    TutorialCard {
        id: card
        titleId: "popup.errorNoAd.title"
        textId: "popup.errorNoAd"
        buttonTextId: "popup.ok"
        pictureHeight: 240

        Art {
            anchors.centerIn: parent
            width: 150
            name: "icons/video"
            tint: Theme.softText
        }
    }
}
