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

                    LessonPicture {
                        id: place
                        name: "HelpPlace"
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 22

                        MiniBoard {
                            cellSize: 68
                            rows: place.boards[0]
                        }
                        Arrow {
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MiniBoard {
                            cellSize: 68
                            rows: place.boards[1]
                        }
                    }
                    ScoreChip {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: "+" + place.gained
                    }
                }

                // The laid letter takes the two beside it, up to the empty cell; the last stays the computer's.
                HelpPage {
                    objectName: "Page1"
                    titleId: "help.steal.title"
                    textId: "help.steal.text"

                    LessonPicture {
                        id: steal
                        name: "HelpSteal"
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 18

                        MiniBoard {
                            anchors.horizontalCenter: parent.horizontalCenter
                            cellSize: 100
                            rows: steal.boards[0]
                        }
                        Arrow {
                            anchors.horizontalCenter: parent.horizontalCenter
                            rotation: 270
                        }
                        MiniBoard {
                            anchors.horizontalCenter: parent.horizontalCenter
                            cellSize: 100
                            rows: steal.boards[1]
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 24

                            ScoreChip {
                                text: "+" + steal.gained
                            }
                            ScoreChip {
                                text: "−" + steal.stolen
                                tone: Theme.computer
                            }
                        }
                    }
                }

                // A word down onto the first one lays a letter on a star: a star held, and a point a letter.
                HelpPage {
                    objectName: "Page2"
                    titleId: "help.stars.title"
                    textId: "help.stars.text"

                    LessonPicture {
                        id: stars
                        name: "HelpStars"
                    }
                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -50
                        spacing: 22

                        MiniBoard {
                            cellSize: 68
                            rows: stars.boards[0]
                        }
                        Arrow {
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MiniBoard {
                            cellSize: 68
                            rows: stars.boards[1]
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        spacing: 24

                        ScoreChip {
                            text: "+" + stars.gained
                        }
                        ScoreChip {
                            icon: "icons/star"
                            text: "+" + stars.stars
                            tone: Theme.star
                        }
                    }
                }

                // With three stars held, a letter on the vortex scores 1 + 3; then the board starts afresh.
                HelpPage {
                    objectName: "Page3"
                    titleId: "help.vortex.title"
                    textId: "help.vortex.text"

                    LessonPicture {
                        id: vortex
                        name: "HelpVortex"
                    }
                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -50
                        spacing: 10

                        Repeater {
                            model: vortex.boards

                            Row {
                                required property var modelData
                                required property int index
                                spacing: 10

                                Arrow {
                                    visible: index > 0
                                    width: 40
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                MiniBoard {
                                    cellSize: 56
                                    rows: modelData
                                }
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        spacing: 24

                        ScoreChip {
                            icon: "icons/star"
                            text: String(vortex.held)
                            tone: Theme.star
                        }
                        Arrow {
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ScoreChip {
                            text: "+" + vortex.gained
                        }
                    }
                }

                // Three passes in a row: nothing, a new rack, then a clear board too.
                HelpPage {
                    objectName: "Page4"
                    titleId: "help.pass.title"
                    textId: "help.pass.text"

                    LessonPicture {
                        id: passes
                        name: "HelpPasses"
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 56

                        Repeater {
                            model: passes.boards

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
                                    rows: modelData
                                }
                                Item {
                                    width: 1
                                    height: 4
                                }
                                MiniBoard {
                                    cellSize: 70
                                    rows: [passes.racks[index]]
                                }
                            }
                        }
                    }
                }

                // The bulb's word, through a letter of the computer's, and the three helps.
                HelpPage {
                    objectName: "Page5"
                    titleId: "help.helps.title"
                    textId: "help.helps.text"

                    LessonPicture {
                        id: helps
                        name: "HelpHelps"
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 40

                        MiniBoard {
                            anchors.horizontalCenter: parent.horizontalCenter
                            cellSize: 90
                            rows: helps.boards[0]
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
