import QtQuick
import Pelko
import "../kit"
import "../widgets"

// The player's avatar, statistics and badges.
ProfilePopup {
    closeButton: card.closeButton
    popupIn: card.popupIn
    popupOut: card.popupOut
    totalGameText: games.value
    totalWinText: wins.value
    totalLossText: losses.value
    positiveVictoryPercent: ratio.positive
    negativeVictoryPercent: ratio.negative
    avatarImage: avatar
    badgeGauge: gauge
    previousButton: previous
    nextButton: next
    previousGraphics: [previous]
    nextGraphics: [next]

    PopupFrame {
        id: card
        width: 1000
        titleId: "popup.profile.title"
        closable: true

        Item {
            width: parent.width
            height: 240

            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                radius: 120
                color: Theme.inset

                Art {
                    id: avatar
                    objectName: "Avatar"
                    anchors.centerIn: parent
                    width: 200
                }
            }
            IconButton {
                id: changeAvatar
                objectName: "ChangeAvatarButton"
                x: parent.width / 2 + 80
                y: 150
                width: 96
                icon: "icons/plus"
                color: Theme.player
                tint: Theme.accentText
                lipColor: Qt.darker(Theme.player, 1.35)

                PopupAskBehaviour {
                    button: changeAvatar
                    popupEntity: PopupEntityId.FromProfileAvatar
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            StatBox {
                id: games
                objectName: "Games"
                width: 200
                nameId: "popup.games"
            }
            StatBox {
                id: wins
                objectName: "Wins"
                width: 200
                nameId: "popup.wins"
                accent: Theme.playerText
            }
            StatBox {
                id: losses
                objectName: "Losses"
                width: 200
                nameId: "popup.losses"
                accent: Theme.computerText
            }
            RatioBox {
                id: ratio
                objectName: "Ratio"
                width: 240
                nameId: "popup.winRate"
            }
        }

        Item {
            width: parent.width
            height: 220

            BadgeGauge {
                id: gauge
                anchors.centerIn: parent
                width: parent.width - 2 * 110
                height: 220
            }
            IconButton {
                id: previous
                objectName: "PreviousButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                icon: "icons/back"
                color: Theme.inset
            }
            IconButton {
                id: next
                objectName: "NextButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                icon: "icons/back"
                rotation: 180
                color: Theme.inset
            }
        }

        TextButton {
            id: reset
            objectName: "ResetButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitHeight: 110
            textId: "popup.profile.reset"
            quiet: true

            PopupAskBehaviour {
                button: reset
                popupEntity: PopupEntityId.AskDeleteStats
            }
        }
    }
}
