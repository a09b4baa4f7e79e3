import QtQuick
import Pelko
import "../kit"

WordGaugeTutorialPopup {
    button: lesson.button
    popupIn: lesson.popupIn
    popupOut: lesson.popupOut

    HelpLesson {
        id: lesson
        titleId: "popup.gaugeTutorial.title"
        textId: "popup.gaugeTutorial"
        icon: "icons/gauge"

        LessonPicture {
            id: picture
            name: "WordGauge"
        }
        Row {
            anchors.centerIn: parent
            spacing: 50

            // A word on its way, and how good it is.
            MiniBoard {
                anchors.verticalCenter: parent.verticalCenter
                cellSize: 80
                rows: picture.boards[0]
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Repeater {
                    model: 5

                    Panel {
                        anchors.bottom: parent ? parent.bottom : undefined
                        width: 44
                        height: 60 + index * 45
                        radius: 14
                        color: index < 4 ? Theme.confirm : (Theme.dark ? "#3A4658" : Theme.cell)
                    }
                }
            }
        }
    }
}
