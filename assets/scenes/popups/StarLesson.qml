import QtQuick
import Pelko
import "../kit"

// A star taken by one side, and what becomes of it.
SimpleQuitPopup {
    id: root

    property alias titleId: card.titleId
    property alias textId: card.textId
    property bool byPlayer: true
    // The same word also covers a vortex, which cashes the stars in.
    property bool withVortex: false
    // The player's move; the computer's has the same letters in its colour.
    readonly property var boards: byPlayer ? picture.boards : picture.boards.map(rows => rows.map(row => row.toLowerCase()))

    closeButton: card.button
    popupIn: card.popupIn
    popupOut: card.popupOut

    LessonPicture {
        id: picture
        name: root.withVortex ? "StarAndVortex" : "Star"
    }
    TutorialCard {
        id: card

        Column {
            anchors.centerIn: parent
            spacing: 36

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26

                MiniBoard {
                    cellSize: 64
                    rows: root.boards[0]
                }
                Arrow {
                    anchors.verticalCenter: parent.verticalCenter
                }
                MiniBoard {
                    cellSize: 64
                    rows: root.boards[1]
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14

                Art {
                    width: 80
                    name: "icons/star"
                    tint: Theme.star
                }
                Label {
                    height: 80
                    text: "+" + picture.stars
                    size: 68
                    color: Theme.star
                }
                Item {
                    width: 30
                    height: 1
                    visible: root.withVortex
                }
                Art {
                    visible: root.withVortex
                    width: 80
                    name: "icons/vortex"
                    tint: Theme.vortexText
                }
                Label {
                    visible: root.withVortex
                    height: 80
                    textId: "popup.starsToPoints"
                    size: 48
                    color: root.byPlayer ? Theme.playerText : Theme.computerText
                }
            }
        }
    }
}
