import QtQuick
import Pelko
import "../kit"

// The choice of the player's avatar, from the profile or at the start of the second match.
AvatarsPopup {
    id: root

    avatarsGrid: grid
    avatarsDirectButton: confirm
    closeButtons: [card.closeButton, confirm]
    popupIn: card.popupIn
    popupOut: card.popupOut
    fromProfileViewInPlayableData: card.popupIn
    directViewInPlayableData: PopIn {
        target: card
        from: 0.6
    }

    PopupFrame {
        id: card
        width: 1000
        titleId: "popup.avatars.title"
        closable: root.isFromProfile

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            spacing: 30

            Repeater {
                model: 12

                AvatarSlot {
                    objectName: "Avatar" + index
                }
            }
        }
        TextButton {
            id: confirm
            objectName: "ConfirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.isFromProfile
            textId: "popup.avatars.confirm"
        }
    }
}
