import QtQuick
import Pelko
import "../kit"
import "../popups"

// How to play, a page a rule: swiped through, or reached by the dots below. Each picture is a corner of a board
// before and after a move, as the rules play it.
HelpPopup {
    id: root

    anchors.fill: parent
    popupIn: card.popupIn
    popupOut: card.popupOut
    closeButton: card.closeButton
    discreteScrollArea: carousel

    DiscreteScrollArea {
        id: carousel
        objectName: "Carousel"
        itemsRootRectTransform: viewport
        itemsRectTransform: strip
        ease: Easing.OutCubic
        durationForOneSwipe: 0.25
        panelsCount: 6
        buttons: [dot0, dot1, dot2, dot3, dot4, dot5]
    }

    PopupFrame {
        id: card
        titleId: "help.title"
        closable: true
        width: 940

        Item {
            id: viewport
            objectName: "Pages"
            width: parent.width
            height: 1040
            clip: true

            Item {
                id: strip

                // The first word covers the centre; a point a letter.
                HelpPage {
                    objectName: "Page0"
                    titleId: "help.place.title"
                    textId: "help.place.text"

                    Row {
                        anchors.centerIn: parent
                        spacing: 22

                        MiniBoard {
                            cellSize: 68
                            rows: [".....", "..#..", "....."]
                        }
                        Arrow {
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MiniBoard {
                            cellSize: 68
                            rows: [".....", "P+I+A+N+O+", "....."]
                        }
                    }
                    ScoreChip {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: "+5"
                    }
                }

                // P takes A and R, up to the empty cell; T stays the computer's. 1 + 2 points, and 2 off the rival.
                HelpPage {
                    objectName: "Page1"
                    titleId: "help.steal.title"
                    textId: "help.steal.text"

                    Column {
                        anchors.centerIn: parent
                        spacing: 18

                        MiniBoard {
                            anchors.horizontalCenter: parent.horizontalCenter
                            cellSize: 100
                            rows: ["P+ar.t"]
                        }
                        Arrow {
                            anchors.horizontalCenter: parent.horizontalCenter
                            rotation: 270
                        }
                        MiniBoard {
                            anchors.horizontalCenter: parent.horizontalCenter
                            cellSize: 100
                            rows: ["PAR.t"]
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 24

                            ScoreChip {
                                text: "+3"
                            }
                            ScoreChip {
                                text: "−2"
                                tone: Theme.computer
                            }
                        }
                    }
                }

                // ZOO lays Z on a star: a star held, and two points for the letters.
                HelpPage {
                    objectName: "Page2"
                    titleId: "help.stars.title"
                    textId: "help.stars.text"

                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -50
                        spacing: 22

                        MiniBoard {
                            cellSize: 68
                            rows: ["*...*", ".....", "PIANO"]
                        }
                        Arrow {
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MiniBoard {
                            cellSize: 68
                            rows: ["*...Z+", "....O+", "PIANO"]
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        spacing: 24

                        ScoreChip {
                            text: "+2"
                        }
                        ScoreChip {
                            icon: "icons/star"
                            text: "+1"
                            tone: Theme.star
                        }
                    }
                }

                // With three stars held, Z on the vortex scores 1 + 3; then the board starts afresh.
                HelpPage {
                    objectName: "Page3"
                    titleId: "help.vortex.title"
                    textId: "help.vortex.text"

                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -50
                        spacing: 10

                        MiniBoard {
                            cellSize: 56
                            rows: ["@.*.", "O...", "O..*"]
                        }
                        Arrow {
                            width: 40
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MiniBoard {
                            cellSize: 56
                            rows: ["Z+.*.", "O...", "O..*"]
                        }
                        Arrow {
                            width: 40
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MiniBoard {
                            cellSize: 56
                            rows: ["@.*.", "....", "...*"]
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        spacing: 24

                        ScoreChip {
                            icon: "icons/star"
                            text: "3"
                            tone: Theme.star
                        }
                        Arrow {
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ScoreChip {
                            text: "+4"
                        }
                    }
                }

                // Three passes in a row: nothing, a new rack, then a clear board too.
                HelpPage {
                    objectName: "Page4"
                    titleId: "help.pass.title"
                    textId: "help.pass.text"

                    Row {
                        anchors.centerIn: parent
                        spacing: 56

                        Repeater {
                            model: [{
                                    "board": ["...", "sea", "..."],
                                    "rack": "LUK"
                                }, {
                                    "board": ["...", "sea", "..."],
                                    "rack": "DOG"
                                }, {
                                    "board": ["...", "...", "..."],
                                    "rack": "FIN"
                                }]

                            Column {
                                required property var modelData
                                required property int index
                                spacing: 18

                                ScoreChip {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: String(index + 1)
                                    tone: index === 0 ? Theme.softText : Theme.vortex
                                }
                                MiniBoard {
                                    cellSize: 70
                                    rows: modelData.board
                                }
                                Item {
                                    width: 1
                                    height: 4
                                }
                                MiniBoard {
                                    cellSize: 70
                                    rows: [modelData.rack]
                                }
                            }
                        }
                    }
                }

                // The bulb's word, BAT through the computer's A, and the three helps.
                HelpPage {
                    objectName: "Page5"
                    titleId: "help.helps.title"
                    textId: "help.helps.text"

                    Column {
                        anchors.centerIn: parent
                        spacing: 40

                        MiniBoard {
                            anchors.horizontalCenter: parent.horizontalCenter
                            cellSize: 90
                            rows: [".B+..", "taxi", ".T+.."]
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 40

                            Repeater {
                                model: [["icons/bulb", Theme.star], ["icons/gauge", Theme.player], ["icons/rewind", Theme.vortex]]

                                Panel {
                                    required property var modelData
                                    width: 120
                                    height: 120
                                    radius: 60
                                    color: modelData[1]

                                    Art {
                                        anchors.centerIn: parent
                                        width: 74
                                        name: parent.modelData[0]
                                        tint: Theme.accentText
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            PageDot {
                id: dot0
                objectName: "PageButton0"
            }
            PageDot {
                id: dot1
                objectName: "PageButton1"
            }
            PageDot {
                id: dot2
                objectName: "PageButton2"
            }
            PageDot {
                id: dot3
                objectName: "PageButton3"
            }
            PageDot {
                id: dot4
                objectName: "PageButton4"
            }
            PageDot {
                id: dot5
                objectName: "PageButton5"
            }
        }
    }
}
