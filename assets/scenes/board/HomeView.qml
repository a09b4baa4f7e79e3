import QtQuick
import Pelko
import "../kit"
import "../leaderboard"
import "../widgets"

// The board screen: both scores, the board, the help line, the rack and the controls of a turn.
GameboardController {
    id: root

    readonly property real cellSize: 108
    readonly property real rackCellSize: 136
    // The controls of a turn look disabled while the input blocker is up, before the first match exists, and once the
    // engine has failed.
    property bool inputBlocked: false

    width: 1080
    height: 1920
    viewIn: PlayableAssetData {
    }
    viewOut: PlayableAssetData {
    }
    gameViewIn: Fade {
        objectName: "GameViewIn"
        target: play
        duration: 0.3
    }
    rackBuilder: rack
    boardBuilder: board
    playerScoreAnimator: playerCard
    aiScoreAnimator: aiCard
    gridAnimation: grid
    widgets: turn
    letterPoolParent: letters
    draggedLettersRoot: letters
    gameInteraction: play
    letterAppearDuration: 0.12
    delayBetweenLetterAnimation: 0.07
    letterDestroyDuration: 0.22

    Item {
        id: play
        anchors.fill: parent

        // The top bar.
        Row {
            x: 36
            y: 36
            spacing: 20

            IconButton {
                id: menu
                objectName: "MenuButton"
                icon: "icons/menu"
                PopupAskBehaviour {
                    button: menu
                    popupEntity: PopupEntityId.Options
                }
            }
            IconButton {
                id: help
                objectName: "HelpButton"
                icon: "icons/help"
                PopupAskBehaviour {
                    button: help
                    popupEntity: PopupEntityId.Help
                }
            }
            IconButton {
                id: newGame
                objectName: "NewGameButton"
                icon: "icons/plus"
                PopupAskBehaviour {
                    button: newGame
                    popupEntity: PopupEntityId.NewGame
                }
                NewGameButtonBehaviour {
                    button: newGame
                }
            }
        }
        Row {
            x: root.width - 36 - width
            y: 36
            spacing: 20

            LeaderboardEntry {
            }
            TrophyButton {
                objectName: "TrophyEntry"
            }
        }

        // The two sides.
        ScoreCard {
            id: playerCard
            objectName: "PlayerCard"
            x: 36
            y: 176
            current: root.isPlayerTurn
            starsParentRoot: letters

            Button {
                id: profile
                objectName: "ProfileButton"
                x: 16
                y: 16
                width: 144
                height: 144
                PopupAskBehaviour {
                    button: profile
                    popupEntity: PopupEntityId.Profile
                }
            }
        }
        ScoreCard {
            id: aiCard
            objectName: "AiCard"
            x: root.width - 36 - width
            y: 176
            isAi: true
            current: !root.isPlayerTurn
            thinking: root.isThinking
            starsParentRoot: letters
        }

        // The board.
        Panel {
            id: boardFrame
            objectName: "BoardFrame"
            x: 36
            y: 376
            width: 1008
            height: 1008
            radius: 44
            color: Theme.card
        }
        BoardLettersBuilder {
            id: board
            objectName: "Board"
            x: 54
            y: 394
            width: 9 * root.cellSize
            height: 9 * root.cellSize

            Grid {
                columns: 9

                Repeater {
                    model: 81

                    CellContainer {
                        id: cell
                        required property int index
                        readonly property int column: index % 9
                        readonly property int row: Math.floor(index / 9)
                        objectName: "Cell_" + column + "_" + row
                        cellIndex: index
                        width: root.cellSize
                        height: root.cellSize
                        tile: picture

                        BoardCell {
                            id: picture
                            anchors.fill: parent
                            star: Math.abs(cell.column - 4) + Math.abs(cell.row - 4) === 4
                            vortex: (cell.column === 0 || cell.column === 8) && (cell.row === 0 || cell.row === 8)
                            centre: cell.column === 4 && cell.row === 4
                        }
                    }
                }
            }
        }
        GridAnimation {
            id: grid
            board: board
        }

        // The help line.
        Label {
            objectName: "HelpText"
            x: 60
            y: 1396
            width: root.width - 120
            height: 72
            text: turn.helpText
            size: 46
        }

        // The rack.
        Panel {
            id: rackPanel
            x: 36
            y: 1480
            width: 1008
            height: 168
            radius: 44
            color: Theme.card
        }
        RackLettersBuilder {
            id: rack
            objectName: "Rack"
            x: 52
            y: 1496
            width: 976
            height: root.rackCellSize
            gameboardController: root
            boardBuilder: board

            Row {
                spacing: (rack.width - 7 * root.rackCellSize) / 6

                Repeater {
                    model: 7

                    CellContainer {
                        required property int index
                        objectName: "Slot_" + index
                        cellIndex: index
                        width: root.rackCellSize
                        height: root.rackCellSize

                        Panel {
                            anchors.fill: parent
                            anchors.margins: 6
                            radius: 24
                            color: Theme.cell
                        }
                    }
                }
            }
        }

        // The controls of a turn.
        TurnWidgets {
            id: turn
            playButton: playButton
            suggestWordButton: suggest
            wordGaugeButton: gauge
            rewindButton: rewind
            avatarPlayer: playerCard.avatar
            avatarAi: aiCard.avatar
            gridLetterInfos: tooltip
            wordGauge: gaugeWidget
        }
        Item {
            x: 36
            y: 1676
            width: 1008
            height: 120
            enabled: !root.inputBlocked && !root.engineFailed && root.hasGame

            HelpButton {
                id: suggest
                objectName: "SuggestButton"
                x: 0
                width: 112
                icon: "icons/bulb"
            }
            HelpButton {
                id: gauge
                objectName: "GaugeButton"
                x: 128
                width: 112
                icon: "icons/gauge"

                WordGaugeBehaviour {
                    id: gaugeWidget
                    objectName: "WordGauge"
                    anchors.fill: parent

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 30
                        spacing: 6
                        visible: gaugeWidget.on

                        Repeater {
                            model: 5
                            Panel {
                                required property int index
                                // Bottom-aligned in a row as tall as the tallest bar.
                                y: 4 * 9 - index * 9
                                width: 11
                                height: 14 + index * 9
                                radius: 4
                                color: gaugeWidget.signal > index ? (gaugeWidget.signal >= 4 ? Theme.confirm : Theme.star) : Theme.cell
                            }
                        }
                    }
                }
            }
            HelpButton {
                id: rewind
                objectName: "RewindButton"
                x: 256
                width: 112
                icon: "icons/rewind"
            }
            RaisedButton {
                id: playButton
                objectName: "PlayButton"
                x: 390
                y: 0
                width: 360
                height: 124
                color: turn.confirmPass ? Theme.computer : Theme.confirm

                Label {
                    anchors.fill: parent
                    anchors.margins: 20
                    anchors.bottomMargin: 30
                    text: turn.playText
                    size: 54
                    color: Theme.accentText
                }

                ActionIdButton {
                    button: playButton
                    actionId: ActionIdEnum.PlayPass
                }
            }
            IconButton {
                id: shuffle
                objectName: "ShuffleButton"
                x: 772
                width: 112
                icon: turn.bringBack ? "icons/recall" : "icons/shuffle"
                ActionIdButton {
                    button: shuffle
                    actionId: ActionIdEnum.BringBackLetters
                }
            }
            IconButton {
                id: bag
                objectName: "BagButton"
                x: 896
                width: 112
                icon: "icons/bag"
                PopupAskBehaviour {
                    button: bag
                    popupEntity: PopupEntityId.LettersBag
                }
            }
        }
    }

    // The letters, above the cells they lie in, and the stars that fly.
    Item {
        id: letters
        objectName: "Letters"
        anchors.fill: parent
        enabled: !root.engineFailed
    }

    // While the player's rack is dealt or the board still moves, it takes no drag: it looks so.
    Panel {
        objectName: "RackVeil"
        x: rackPanel.x
        y: rackPanel.y
        width: rackPanel.width
        height: rackPanel.height
        radius: rackPanel.radius
        readonly property bool shown: root.inputBlocked && root.isPlayerTurn && root.hasGame && !root.engineFailed

        color: Theme.background
        opacity: shown ? 0.55 : 0
        visible: opacity > 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 120
            }
        }
    }

    // The score of the move, beside its last letter, clear of the letters on the board. The tooltip places the badges;
    // they take the size of their words.
    GridLetterInfosExposer {
        id: tooltip
        objectName: "ScoreTooltip"
        gainedBadge: gained
        takenBadge: taken
        frame: boardFrame
        visible: shown
        parent: letters
        z: 5

        Panel {
            id: gained
            objectName: "GainedBadge"
            readonly property real padding: 18

            // As wide as its words, and on two lines when one does not fit beside the last letter.
            x: tooltip.gainedPosition.x
            y: tooltip.gainedPosition.y
            width: Math.max(96, Math.min(Math.ceil(gainedLine.advanceWidth) + 2 + 2 * padding, tooltip.room))
            height: Math.max(60, gainedText.contentHeight + 12)
            radius: 30
            color: tooltip.victory ? Theme.star : Theme.confirm
            Label {
                id: gainedText
                objectName: "GainedText"
                anchors.fill: parent
                anchors.leftMargin: gained.padding
                anchors.rightMargin: gained.padding
                text: tooltip.victory ? Texts.get("board.victory") : tooltip.gainedText
                size: 38
                lineHeight: 0.9
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: Theme.accentText
            }
            TextMetrics {
                id: gainedLine
                font: gainedText.font
                text: gainedText.text
            }
        }
        Panel {
            id: taken
            objectName: "TakenBadge"
            x: tooltip.takenPosition.x
            y: tooltip.takenPosition.y
            width: 80
            height: 52
            radius: 26
            color: Theme.computer
            visible: tooltip.takenText !== ""
            Label {
                anchors.fill: parent
                anchors.margins: 6
                text: tooltip.takenText
                size: 34
                color: Theme.accentText
            }
        }
    }

    // The engine could not be made, or could not play the computer's move: nothing can be played.
    Panel {
        objectName: "EngineFailed"
        visible: root.engineFailed
        x: 90
        y: 760
        width: 900
        height: 300
        radius: 44
        color: Theme.card
        Label {
            anchors.fill: parent
            anchors.margins: 40
            objectName: "EngineFailedText"
            textId: root.turnFailed ? "board.turnFailed" : "board.engineFailed"
            wrapMode: Text.WordWrap
        }
    }
}
