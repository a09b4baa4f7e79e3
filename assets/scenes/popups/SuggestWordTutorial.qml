import QtQuick
import Pelko
import "../kit"

SuggestWordTutorialPopup {
    button: lesson.button
    popupIn: lesson.popupIn
    popupOut: lesson.popupOut

    HelpLesson {
        id: lesson
        titleId: "popup.suggestTutorial.title"
        textId: "popup.suggestTutorial"
        icon: "icons/bulb"

        LessonPicture {
            id: picture
            name: "SuggestWord"
        }
        Column {
            anchors.centerIn: parent
            spacing: 30

            // The suggested word, laid across the computer's from the rack, which keeps the rest.
            MiniBoard {
                anchors.horizontalCenter: parent.horizontalCenter
                cellSize: 80
                rows: picture.boards[0]
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Repeater {
                    model: picture.racks.length ? picture.racks[0].split("").map(slot => slot === "." ? "" : slot) : []

                    Tile {
                        width: 80
                        letter: modelData
                        played: false
                        visible: true
                        opacity: modelData ? 1 : 0.25
                    }
                }
            }
        }
    }
}
