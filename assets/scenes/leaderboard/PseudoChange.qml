import QtQuick
import Pelko
import "../kit"

// The player chooses the name that the ranked lists show.
PseudoChangePopup {
    popupIn: card.popupIn
    popupOut: card.popupOut
    closeButton: card.closeButton
    pseudoField: field
    errorMessageText: error
    validationMessageText: validation
    introMessageText: intro
    nameValidatedMessage: "leaderboard.name.validated"
    nameGenericErrorMessage: "leaderboard.name.error"
    nameBadErrorMessage: "leaderboard.name.bad"
    nameLengthErrorMessage: "leaderboard.name.length"
    connectionErrorMessage: "leaderboard.name.connection"
    serviceUnavailableErrorMessage: "leaderboard.name.unavailable"

    // A press beside the field ends the editing of the name, as Enter does.
    MouseArea {
        objectName: "Beside"
        anchors.fill: parent
        onPressed: field.focus = false
    }

    PopupFrame {
        id: card
        titleId: "leaderboard.name.title"
        closable: true

        Panel {
            width: parent.width
            height: 128
            radius: 32
            color: Theme.inset
            borderWidth: field.activeFocus ? 4 : 0
            borderColor: Theme.player

            TextInput {
                id: field
                objectName: "NameField"
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: TextInput.AlignHCenter
                color: Theme.text
                selectionColor: Theme.player
                font.family: Theme.boldFamily
                font.pixelSize: Theme.bodySize
                font.bold: true
                maximumLength: 24
                clip: true
                opacity: enabled ? 1 : 0.6
                onAccepted: focus = false
            }
        }

        Item {
            width: parent.width
            height: Math.max(intro.height, error.height, validation.height)

            Paragraph {
                id: intro
                objectName: "IntroMessage"
                color: Theme.softText
            }

            Paragraph {
                id: error
                objectName: "ErrorMessage"
                visible: false
                color: Theme.computerText
            }

            Paragraph {
                id: validation
                objectName: "ValidationMessage"
                visible: false
                color: Theme.confirm
            }
        }
    }
}
