import QtQuick
import Pelko
import "../kit"

RewindTutorialPopup {
    button: lesson.button
    popupIn: lesson.popupIn
    popupOut: lesson.popupOut

    HelpLesson {
        id: lesson
        titleId: "popup.rewindTutorial.title"
        textId: "popup.rewindTutorial"
        icon: "icons/rewind"

        Row {
            anchors.centerIn: parent
            spacing: 26

            MiniBoard {
                anchors.verticalCenter: parent.verticalCenter
                cellSize: 64
                rows: [".bad.", "..R+..", "..M+..", "..s.."]
            }
            Art {
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                name: "icons/rewind"
                tint: Theme.vortexText
            }
            MiniBoard {
                anchors.verticalCenter: parent.verticalCenter
                cellSize: 64
                rows: [".bad.", ".....", ".....", "....."]
            }
        }
    }
}
