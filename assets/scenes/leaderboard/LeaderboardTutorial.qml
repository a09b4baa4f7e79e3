import QtQuick
import Pelko
import "../kit"

// The two pages that introduce the leaderboard, the first time that the player is in a group.
LeaderboardWelcomePopup {
    popupIn: card.popupIn
    popupOut: card.popupOut
    firstScreenButton: next
    secondScreenButton: done
    welcomeToHelp: PlayableAssetData {
        Track {
            target: welcome
            property: "opacity"
            keys: [[0, 1], [0.15, 0]]
        }
        Track {
            target: help
            property: "opacity"
            keys: [[0.1, 0], [0.3, 1]]
        }
    }

    PopupFrame {
        id: card
        titleId: "leaderboard.welcome.title"

        Item {
            width: parent.width
            height: Math.max(welcome.height, help.height)

            Column {
                id: welcome
                objectName: "WelcomePage"
                width: parent.width
                spacing: 36
                visible: opacity > 0

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    name: "icons/ranking"
                    tint: Theme.player
                }

                Paragraph {
                    textId: "leaderboard.welcome.text"
                }

                TextButton {
                    id: next
                    objectName: "NextButton"
                    width: parent.width
                    textId: "leaderboard.welcome.next"
                }
            }

            Column {
                id: help
                objectName: "HelpPage"
                width: parent.width
                spacing: 36
                opacity: 0
                visible: opacity > 0

                Paragraph {
                    textId: "leaderboard.help.text"
                }

                Paragraph {
                    textId: "leaderboard.help.trophies"
                    color: Theme.softText
                }

                TextButton {
                    id: done
                    objectName: "DoneButton"
                    width: parent.width
                    textId: "leaderboard.help.done"
                }
            }
        }
    }
}
