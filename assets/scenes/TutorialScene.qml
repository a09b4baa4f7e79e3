import QtQuick
import Pelko
import "kit"

// The rules in three lines, on a scene of their own.
TutorialView {
    objectName: "Tutorial"
    viewInPlayableData: frame.popupIn
    viewOutPlayableData: frame.popupOut

    DarkModeSwitcher {
    }

    PopupFrame {
        id: frame
        titleId: "tutorial.title"

        // A word of the language, begun on the board, and its last letter in the rack.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            Row {
                Tile {
                    id: first

                    objectName: "WordLetter0"
                    property string text

                    width: 120
                    letter: text
                }
                Tile {
                    id: second

                    objectName: "WordLetter1"
                    property string text

                    width: 120
                    letter: text
                }
                Tile {
                    id: third

                    objectName: "WordLetter2"
                    property string text

                    width: 120
                    letter: text
                }
            }
            Tile {
                id: last

                objectName: "LastLetter"
                property string text

                width: 120
                letter: text
                played: false
            }

            TutorialLocalization {
                localizedString: "tutorial.word"
                words: [
                    TutorialWordLocalization {
                        letterTexts: [first, second, third]
                    }
                ]
                lastWordLetter: TutorialLetterLocalization {
                    letterText: last
                }
            }
        }
        Paragraph {
            textId: "tutorial.rules"
        }
        TextButton {
            id: play
            objectName: "PlayButton"
            textId: "common.continue"

            ActionIdButton {
                button: play
                actionId: ActionIdEnum.CloseTutorial
                isSingleUse: true
            }
        }
    }
}
