import QtQuick
import Pelko
import "../kit"
import "../widgets"

// The end of a match: the scores, the badge gauge that the win fills, and the way to the next match.
ResultPopup {
    id: root

    // Shows or hides an item from the start of a timeline.
    component Flag: Track {
        property bool on
        property: "visible"
        keys: [[0, on ? 1 : 0]]
    }
    // Shows one set of buttons.
    component Buttons: PlayableAssetData {
        id: buttonsIn

        property bool newGame
        property bool proceed
        property bool rewarded
        property bool rewardedText
        property bool cancelDefeat

        Flag {
            target: newGameButton
            on: buttonsIn.newGame
        }
        Flag {
            target: continueButton
            on: buttonsIn.proceed
        }
        Flag {
            target: doubleButton
            on: buttonsIn.rewarded
        }
        Flag {
            target: doubledLabel
            on: buttonsIn.rewardedText
        }
        Flag {
            target: cancelButton
            on: buttonsIn.cancelDefeat
        }
        Track {
            target: buttons
            property: "opacity"
            keys: [[0, 0], [0.2, 1]]
        }
        Track {
            target: buttons
            property: "shift"
            keys: [[0, 40], [0.25, 0, Easing.OutCubic]]
        }
    }
    // The card comes in with its title and its stars.
    component CardIn: PopIn {
        id: cardIn

        property real stars: 1
        property bool isWin: true
        property bool isIntroduction: false

        target: card

        Flag {
            target: winTitle
            on: cardIn.isWin
        }
        Flag {
            target: loseTitle
            on: !cardIn.isWin
        }
        Flag {
            target: gauge
            on: !cardIn.isIntroduction
        }
        Flag {
            target: introduction
            on: cardIn.isIntroduction
        }
        Track {
            target: crown
            property: "grown"
            keys: [[0, 0], [0.15, 0], [0.5, cardIn.stars, Easing.OutBack]]
        }
        Track {
            target: scores
            property: "opacity"
            keys: [[0, 0], [0.2, 0], [0.4, 1]]
        }
    }

    popupIn: viewInWin
    popupOut: PopOut {
        target: card
    }
    viewInWinPlayableData: CardIn {
        id: viewInWin
    }
    viewInLosePlayableData: CardIn {
        isWin: false
        stars: 0
    }
    viewInBadgesTutoPlayableData: CardIn {
        id: viewInIntroduction
        isWin: Number(scoreP1.text) >= Number(scoreP2.text)
        stars: isWin ? 1 : 0
        isIntroduction: true

        Track {
            target: introductionBadge
            property: "scale"
            keys: [[0, 0], [0.3, 0], [0.6, 1, Easing.OutBack]]
        }
    }
    tournamentCupPlayableData: PlayableAssetData {
        Flag {
            target: tournamentCup
            on: true
        }
        Track {
            target: tournamentCup
            property: "scale"
            keys: [[0, 0], [0.35, 1, Easing.OutBack]]
        }
        Track {
            target: tournamentCup
            property: "rotation"
            keys: [[0, -30], [0.35, 0, Easing.OutBack]]
        }
    }
    gaugeProgressPlayableData: PlayableAssetData {
        SetTransformPosTrack {
            config: gainPlace
        }
        FilledImageTrack {
            start: 0.15
            duration: 0.3
            config: comingFill
        }
        FilledImageTrack {
            start: 0.35
            duration: 0.55
            config: earnedFill
        }
        CounterTrack {
            start: 0.35
            duration: 0.55
            config: cupCounter
        }
        Track {
            target: gain
            property: "opacity"
            keys: [[0, 0], [0.15, 1], [0.9, 1], [1.2, 0]]
        }
        Track {
            target: gain
            property: "lift"
            keys: [[0, 0], [1.2, 50, Easing.OutCubic]]
        }
    }
    unlockBadgeInPlayableData: PlayableAssetData {
        Flag {
            target: unlock
            on: true
        }
        Track {
            target: unlock
            property: "opacity"
            keys: [[0, 0], [0.2, 1]]
        }
        Track {
            target: unlockGreyed
            property: "opacity"
            keys: [[0, 1], [0.45, 1], [0.7, 0]]
        }
        Track {
            target: unlockBadge
            property: "scale"
            keys: [[0, 0.4], [0.45, 0.4], [0.8, 1, Easing.OutBack]]
        }
        Track {
            target: unlockBadge
            property: "opacity"
            keys: [[0, 0], [0.45, 0], [0.6, 1]]
        }
        Track {
            target: collectButton
            property: "opacity"
            keys: [[0, 0], [0.8, 0], [1, 1]]
        }
    }
    unlockBadgeOutPlayableData: PlayableAssetData {
        id: unlockOut

        Track {
            target: unlock
            property: "opacity"
            keys: [[0, 1], [0.2, 0]]
        }
        Track {
            target: unlock
            property: "visible"
            keys: [[0, 1], [0.2, 0]]
        }
        // Under the badge, the gauge has moved on to the next step.
        SetupBadgeGaugeTrack {
            config: gaugeSetup
        }
    }
    unlockLastOutPlayableData: PlayableAssetData {
        Track {
            target: unlockBadge
            property: "scale"
            keys: [[0, 1], [0.15, 1.15], [0.4, 0, Easing.InBack]]
        }
        Track {
            target: unlock
            property: "opacity"
            keys: [[0, 1], [0.3, 1], [0.45, 0]]
        }
        Track {
            target: unlock
            property: "visible"
            keys: [[0, 1], [0.45, 0]]
        }
        SetupBadgeGaugeTrack {
            config: gaugeSetup
        }
    }
    viewInNewGameButtonPlayableData: Buttons {
        newGame: true
    }
    viewInNewGameRewardedButtonsPlayableData: Buttons {
        newGame: true
        rewarded: true
    }
    viewInNewGameButtonRewardedTextPlayableData: Buttons {
        newGame: true
        rewardedText: true
    }
    viewInDefeatContinueButtonPlayableData: Buttons {
        proceed: true
        cancelDefeat: true
    }
    scoreP1: scoreP1
    scoreP2: scoreP2
    badgeGauge: gauge
    animatedBadgeGauge: AnimatedBadgeGaugeBehaviour {
        gauge1: earnedFill
        gauge2: comingFill
        numerator: cupCounter
        badgeGauge: gaugeSetup
        setTransformPos: gainPlace
        gain: gain
    }
    bigBadge: unlockBadge
    bigBadgeTuto: introductionBadge
    bigBadgeGreyed: unlockGreyed
    rewardedButton: doubleButton
    cancelDefeatButton: cancelButton
    closeButtons: [newGameButton, continueButton]

    FilledImageConfig {
        id: earnedFill
        image: gauge.gauge1
        curve: [[0, 0], [1, 1, Easing.InOutCubic]]
    }
    FilledImageConfig {
        id: comingFill
        image: gauge.gauge2
        curve: [[0, 0], [1, 1, Easing.OutCubic]]
    }
    CounterConfig {
        id: cupCounter
        text: gauge.numerator
    }
    SetupBadgeGaugeConfig {
        id: gaugeSetup
        badgeGaugeBehaviour: gauge
    }
    SetTransformPosConfig {
        id: gainPlace
        transform: gainAnchor
    }

    PopupFrame {
        id: card
        topPadding: 110
        spacing: 40

        overlay: [
            Row {
                id: crown
                objectName: "Stars"
                property real grown: 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: -110
                spacing: -20
                visible: grown > 0
                // They stand above the card, and a new badge's card covers them, as one popup covers another.
                opacity: 1 - unlock.shown

                Repeater {
                    model: [0.75, 1, 0.75]

                    Art {
                        y: (1 - modelData) * 110
                        width: 200 * modelData
                        scale: crown.grown
                        name: "icons/star"
                        tint: Theme.star
                    }
                }
            },
            Panel {
                id: tournamentCup
                objectName: "TournamentCup"
                x: parent.width - width - 40
                y: 40
                width: 150
                height: 150
                radius: 75
                color: Theme.star
                visible: false
                opacity: 1 - unlock.shown

                Art {
                    anchors.centerIn: parent
                    width: 84
                    name: "icons/cup"
                    tint: Theme.accentText
                }
                Panel {
                    x: parent.width - width + 12
                    y: -12
                    width: 70
                    height: 70
                    radius: 35
                    color: Theme.confirm

                    Label {
                        anchors.fill: parent
                        text: "+1"
                        size: 36
                        color: Theme.accentText
                    }
                }
            },
            Item {
                id: unlock
                // How far the card has come in, 0 to 1.
                readonly property real shown: visible ? opacity : 0
                anchors.fill: parent
                visible: false

                // The card hides what lies under it, and takes the presses meant for it.
                PointerArea {
                    anchors.fill: parent
                }
                Panel {
                    anchors.fill: parent
                    radius: 64
                    color: Theme.card
                }
                Label {
                    x: 60
                    y: 70
                    width: parent.width - 120
                    height: 90
                    textId: "popup.result.newBadge"
                    size: Theme.titleSize
                }
                // Before the buttons have come the card is at its shortest, and the badge gives way to its name and
                // the button.
                BadgePicture {
                    id: unlockGreyed
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 190
                    width: Math.min(300, parent.height - 520)
                    greyed: true
                }
                BadgePicture {
                    id: unlockBadge
                    anchors.centerIn: unlockGreyed
                    width: unlockGreyed.width
                }
                Label {
                    objectName: "BadgeName"
                    x: 60
                    y: unlockGreyed.y + unlockGreyed.height + 20
                    width: parent.width - 120
                    height: 70
                    text: unlockBadge.titleText + " " + unlockBadge.rankText
                    size: 52
                    color: Theme.softText
                }
                TextButton {
                    id: collectButton
                    objectName: "CollectButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - height - 60
                    textId: "popup.result.collect"
                    color: Theme.star

                    ActionIdButton {
                        button: collectButton
                        actionId: ActionIdEnum.ResultPopupCollectBadge
                    }
                }
            }
        ]

        Item {
            width: parent.width
            height: 90

            Label {
                id: winTitle
                anchors.fill: parent
                textId: "popup.result.win"
                size: 80
            }
            Label {
                id: loseTitle
                anchors.fill: parent
                textId: "popup.result.lose"
                size: 80
                visible: false
            }
        }

        Row {
            id: scores
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30

            Avatar {
                anchors.verticalCenter: parent.verticalCenter
                width: 150
            }
            Label {
                id: scoreP1
                objectName: "ScoreP1"
                width: 150
                height: 150
                size: 110
                color: Theme.playerText
                horizontalAlignment: Text.AlignRight
            }
            Label {
                height: 150
                text: ":"
                size: 80
                color: Theme.softText
            }
            Label {
                id: scoreP2
                objectName: "ScoreP2"
                width: 150
                height: 150
                size: 110
                color: Theme.computerText
                horizontalAlignment: Text.AlignLeft
            }
            Avatar {
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                isAi: true
            }
        }

        Item {
            width: parent.width
            height: 240

            BadgeGauge {
                id: gauge
                anchors.centerIn: parent
                width: parent.width
                height: 220
            }
            Item {
                id: gainAnchor
                Label {
                    id: gain
                    objectName: "Gain"
                    property real lift: 0
                    x: -width / 2
                    y: -110 - lift
                    width: 200
                    height: 60
                    size: 48
                    color: Theme.confirm
                    opacity: 0
                }
            }
            Panel {
                id: introduction
                anchors.fill: parent
                radius: 40
                color: Theme.inset
                visible: false

                BadgePicture {
                    id: introductionBadge
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 190
                }
                Column {
                    x: 240
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 30
                    spacing: 6

                    Label {
                        width: parent.width
                        text: introductionBadge.titleText + " " + introductionBadge.rankText
                        size: 44
                        horizontalAlignment: Text.AlignLeft
                    }
                    Paragraph {
                        textId: "popup.result.badgesIntroduction"
                        size: 36
                        color: Theme.softText
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }

        Column {
            id: buttons
            property real shift: 0
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28
            opacity: 0
            transform: Translate {
                y: buttons.shift
            }

            TextButton {
                id: newGameButton
                objectName: "NewGameButton"
                textId: "popup.result.newGame"
                visible: false
            }
            TextButton {
                id: continueButton
                objectName: "ContinueButton"
                textId: "popup.continue"
                visible: false
            }
            TextButton {
                id: doubleButton
                objectName: "DoubleCupsButton"
                textId: "popup.result.doubleCups"
                icon: "icons/video"
                color: Theme.rewarded
                visible: false
            }
            Label {
                id: doubledLabel
                objectName: "DoubledLabel"
                width: 780
                height: 80
                textId: "popup.result.cupsDoubled"
                color: Theme.vortexText
                visible: false
            }
            TextButton {
                id: cancelButton
                objectName: "CancelDefeatButton"
                textId: "popup.result.cancelDefeat"
                icon: "icons/video"
                color: Theme.rewarded
                visible: false

                PopupAskBehaviour {
                    button: cancelButton
                    popupEntity: PopupEntityId.CancelDefeat
                }
            }
        }
    }
}
