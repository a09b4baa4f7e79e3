import QtQuick
import Pelko
import "../kit"

// Asked from the profile before the wins and losses are forgotten.
SimpleMultipleQuitPopup {
    closeButtons: [confirm, cancel]
    popupIn: card.popupIn
    popupOut: card.popupOut

    PopupFrame {
        id: card
        titleId: "popup.askDeleteStats.title"

        Paragraph {
            textId: "popup.askDeleteStats"
        }
        TextButton {
            id: confirm
            objectName: "ConfirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.askDeleteStats.confirm"
            color: Theme.computer

            ActionIdButton {
                button: confirm
                actionId: ActionIdEnum.ResetStats
                isSingleUse: true
            }
            PopupAskBehaviour {
                button: confirm
                popupEntity: PopupEntityId.DeletedStats
                isSingleUse: true
            }
        }
        TextButton {
            id: cancel
            objectName: "CancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.cancel"
            quiet: true
        }
    }
}
