import QtQuick
import Pelko
import "../kit"
import "../widgets"

// The player's trophies, three a row, or how to win the first; and the arrival of a new one.
TrophyScreenController {
    id: root
    objectName: "Trophy"

    sortingOrder: 10
    viewIn: frame.viewIn
    viewOut: frame.viewOut
    listAdapter: adapter
    noTrophyRoot: empty
    unlockTrophyRoot: unlock
    unlockTrophyDirector: unlockTimeline
    unlockTrophy: unlockPicture

    ScreenFrame {
        id: frame
        titleId: "trophies.title"

        TrophiesListAdapter {
            id: adapter
            view: list
            rowTemplate: Component {
                TrophyLine {
                }
            }
        }

        ListView {
            id: list
            objectName: "TrophyList"
            y: 190
            width: parent.width
            height: parent.height - y
            topMargin: 12
            bottomMargin: 60
            cacheBuffer: 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }

        Item {
            id: empty
            objectName: "NoTrophy"
            anchors.fill: parent

            Panel {
                id: emptyCard
                anchors.centerIn: parent
                width: 860
                height: emptyColumn.height + 120
                radius: 64
                color: Theme.card
            }

            Column {
                id: emptyColumn
                anchors.centerIn: emptyCard
                width: emptyCard.width - 120
                spacing: 36

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260
                    name: "trophy/cup-bowl"
                    tint: Theme.cell
                }
                Label {
                    width: parent.width
                    textId: "trophies.empty"
                    size: Theme.titleSize
                }
                Paragraph {
                    textId: "trophies.emptyHint"
                    color: Theme.softText
                }
            }
        }
    }

    Item {
        id: unlock
        objectName: "TrophyUnlock"
        anchors.fill: parent
        visible: false

        Backdrop {
            id: unlockShade
            color: Theme.dark ? "#D9060A10" : "#C8141B26"
        }

        Item {
            id: halo
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -80
            width: 900
            height: 900

            Repeater {
                model: 12

                Panel {
                    required property int index
                    x: halo.width / 2 - width / 2
                    y: 0
                    width: 70
                    height: halo.height / 2
                    radius: 35
                    color: Theme.star
                    opacity: 0.22
                    transformOrigin: Item.Bottom
                    rotation: index * 30
                }
            }
        }

        RandomTrophy {
            id: unlockPicture
            anchors.centerIn: halo
            width: 560
        }

        Label {
            id: unlockTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: halo.y + halo.height + 20
            width: 900
            textId: "trophies.new"
            size: 96
            color: Theme.accentText
        }

        PlayableAssetData {
            id: unlockTimeline

            Track {
                target: unlock
                property: "opacity"
                keys: [[0, 0], [0.2, 1], [2.4, 1], [2.8, 0]]
            }
            Track {
                target: unlockPicture
                property: "scale"
                keys: [[0, 0.2], [0.15, 0.2], [0.65, 1, Easing.OutBack]]
            }
            Track {
                target: halo
                property: "rotation"
                keys: [[0, 0], [2.8, 60]]
            }
            Track {
                target: halo
                property: "scale"
                keys: [[0, 0.4], [0.6, 1, Easing.OutCubic]]
            }
            Track {
                target: unlockTitle
                property: "opacity"
                keys: [[0, 0], [0.5, 0], [0.8, 1]]
            }
        }
    }
}
