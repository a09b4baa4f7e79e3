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

        LessonPicture {
            id: picture
            name: "Rewind"
        }
        Row {
            anchors.centerIn: parent
            spacing: 26

            // The player's word and the computer's answer, taken back.
            MiniBoard {
                anchors.verticalCenter: parent.verticalCenter
                cellSize: 64
                rows: picture.boards[0]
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
                rows: picture.boards[1]
            }
        }
    }
}
