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

        Column {
            anchors.centerIn: parent
            spacing: 30

            MiniBoard {
                anchors.horizontalCenter: parent.horizontalCenter
                cellSize: 80
                rows: [".c...", "P+L+A+N+E+", ".t..."]
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Repeater {
                    model: ["", "", "R", "", "", "U", ""]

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
