import QtQuick
import Pelko
import "../kit"

// The very first match begins with the computer's move: who is who, and what to do.
SimpleQuitPopup {
    closeButton: card.button
    popupIn: card.popupIn
    popupOut: card.popupOut

    TutorialCard {
        id: card
        titleId: "popup.gameStart.title"
        textId: "popup.gameStart"
        buttonTextId: "popup.letsPlay"

        LessonPicture {
            id: picture
            name: "GameStart"
        }
        Column {
            anchors.centerIn: parent
            spacing: 24

            // The computer's first word across the centre, and the player's down through it.
            MiniBoard {
                anchors.horizontalCenter: parent.horizontalCenter
                cellSize: 80
                rows: picture.boards[0]
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60

                Row {
                    spacing: 14

                    Panel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36
                        height: 36
                        radius: 18
                        color: Theme.player
                    }
                    Label {
                        height: 50
                        textId: "popin.you"
                        size: Theme.smallSize
                        color: Theme.playerText
                    }
                }
                Row {
                    spacing: 14

                    Panel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36
                        height: 36
                        radius: 18
                        color: Theme.computer
                    }
                    Label {
                        height: 50
                        textId: "popin.computer"
                        size: Theme.smallSize
                        color: Theme.computerText
                    }
                }
            }
        }
    }
}
