import QtQuick
import Pelko
import "../kit"

// What is left in the bag of the match.
LettersBagPopup {
    closeButton: card.closeButton
    popupIn: card.popupIn
    popupOut: card.popupOut
    lettersCountText: total
    lettersCountLocalizedString: "popup.lettersBag.count"
    bagLetterExposersParent: letters
    bagLetterExposerPrefab: Component {
        BagLetter {
        }
    }

    PopupFrame {
        id: card
        width: 1000
        titleId: "popup.lettersBag.title"
        closable: true

        Label {
            id: total
            objectName: "Total"
            width: parent.width
            color: Theme.softText
        }
        Flow {
            id: letters
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.floor(parent.width / 132) * 132
        }
    }
}
