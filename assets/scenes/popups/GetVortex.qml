import QtQuick
import Pelko
import "../kit"

// The first vortex: the mover's stars become points, and the board starts over.
SimpleQuitPopup {
    closeButton: card.button
    popupIn: card.popupIn
    popupOut: card.popupOut

    LessonPicture {
        id: picture
        name: "Vortex"
    }
    TutorialCard {
        id: card
        titleId: "popup.getVortex.title"
        textId: "popup.getVortex"

        Row {
            anchors.centerIn: parent
            spacing: 26

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4

                    Repeater {
                        model: picture.held

                        Art {
                            width: 56
                            name: "icons/star"
                            tint: Theme.star
                        }
                    }
                }
                MiniBoard {
                    cellSize: 60
                    rows: picture.boards[0]
                }
            }
            Arrow {
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 56
                    text: "+" + picture.gained
                    size: 60
                    color: Theme.playerText
                }
                MiniBoard {
                    cellSize: 60
                    rows: picture.boards[1]
                }
            }
        }
    }
}
