import QtQuick
import Pelko
import "../kit"

// After a defeat: the statistics as they are, and as they would be without it.
CancelDefeatPopup {
    id: root

    rewardedButton: watch
    closeButtons: [noThanks, done]
    popupIn: card.popupIn
    popupOut: card.popupOut
    rewardedViewInPlayableData: PlayableAssetData {
        Track {
            target: before
            property: "opacity"
            keys: [[0, 1], [0.2, 0]]
        }
        Track {
            target: after
            property: "y"
            keys: [[0, before.height + 2], [0.2, 0, Easing.InOutQuad]]
        }
        Track {
            target: after
            property: "scale"
            keys: [[0, 1], [0.15, 1.12, Easing.OutQuad], [0.4, 1, Easing.OutBack]]
        }
        Track {
            target: doneLabel
            property: "opacity"
            keys: [[0, 0], [0.3, 1]]
        }
        Track {
            target: doneLabel
            property: "visible"
            keys: [[0, 1]]
        }
        Track {
            target: offer
            property: "visible"
            keys: [[0, 1], [0.01, 0]]
        }
        Track {
            target: done
            property: "visible"
            keys: [[0, 0], [0.01, 1]]
        }
    }
    defeatText: beforeLosses.value
    victoryText: beforeWins.value
    newDefeatText: afterLosses.value
    positiveVictoryPercent: beforeRatio.positive
    negativeVictoryPercent: beforeRatio.negative
    newPositiveVictoryPercent: afterRatio.positive
    newNegativeVictoryPercent: afterRatio.negative

    PopupFrame {
        id: card
        titleId: "popup.cancelDefeat.title"

        Paragraph {
            objectName: "Text"
            textId: "popup.cancelDefeat"
        }

        // The figures before the defeat is taken off, then after: those after take the place of those before.
        Item {
            id: figures
            width: parent.width
            height: after.y + after.height

            Column {
                id: before
                objectName: "Now"
                width: parent.width
                spacing: 14

                Label {
                    width: parent.width
                    height: 50
                    textId: "popup.now"
                    size: 38
                    horizontalAlignment: Text.AlignLeft
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20

                    StatBox {
                        id: beforeWins
                        objectName: "Wins"
                        nameId: "popup.wins"
                        accent: Theme.playerText
                    }
                    StatBox {
                        id: beforeLosses
                        objectName: "Losses"
                        nameId: "popup.losses"
                        accent: Theme.computerText
                    }
                    RatioBox {
                        id: beforeRatio
                        objectName: "Ratio"
                        nameId: "popup.winRate"
                    }
                }
            }
            Column {
                id: after
                objectName: "After"
                y: before.height + 2
                width: parent.width
                spacing: 14

                Label {
                    width: parent.width
                    height: 50
                    textId: "popup.after"
                    size: 38
                    color: Theme.vortexText
                    horizontalAlignment: Text.AlignLeft
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20

                    StatBox {
                        nameId: "popup.wins"
                        value.text: beforeWins.value.text
                        accent: Theme.playerText
                    }
                    StatBox {
                        id: afterLosses
                        objectName: "Losses"
                        nameId: "popup.losses"
                        accent: Theme.computerText
                    }
                    RatioBox {
                        id: afterRatio
                        objectName: "Ratio"
                        nameId: "popup.winRate"
                    }
                }
            }
        }

        Label {
            id: doneLabel
            objectName: "DoneText"
            width: parent.width
            height: 70
            textId: "popup.cancelDefeat.done"
            color: Theme.vortexText
            visible: false
        }

        Column {
            id: offer
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            TextButton {
                id: watch
                objectName: "RewardedButton"
                textId: "popup.watchVideo"
                icon: "icons/video"
                color: Theme.rewarded
            }
            TextButton {
                id: noThanks
                objectName: "NoThanksButton"
                textId: "popup.noThanks"
                quiet: true
            }
        }
        TextButton {
            id: done
            objectName: "DoneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.result.newGame"
            visible: false
        }
    }
}
