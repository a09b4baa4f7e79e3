import QtQuick
import Pelko
import "../kit"

// The leaderboard: the player's group in the running period, or the result of the last one, with the player's row
// always in view.
LeaderboardScreenController {
    id: screen
    objectName: "Leaderboard"

    viewIn: frame.viewIn
    viewOut: frame.viewOut
    leaderboardListPirel: pirel
    viewport: viewport
    loadingMessage: loading
    loadingErrorMessage: loadingError
    maintenanceErrorMessage: maintenance
    noMoreResultMessage: noMoreResult

    ScreenFrame {
        id: frame
        titleId: "leaderboard.title"

        Label {
            id: countdown
            objectName: "Countdown"
            y: 148
            width: parent.width
            height: 56
            size: Theme.smallSize
            bold: false
            color: Theme.softText
        }

        LeaderboardTimer {
            text: countdown
            timerMinutesLocalizedString: "leaderboard.timer.minutes"
            timerHoursLocalizedString: "leaderboard.timer.hours"
            timerDaysLocalizedString: "leaderboard.timer.days"
            timerEndedLocalizedString: "leaderboard.timer.ended"
        }

        Item {
            id: viewport
            objectName: "Viewport"
            x: 48
            y: 232
            width: parent.width - 2 * x
            height: parent.height - y - 48

            ListView {
                id: listView
                objectName: "List"
                anchors.fill: parent
                clip: true
                spacing: 16
                reuseItems: true
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
            }

            // It puts its copy of the player's row beside the list.
            LeaderboardListPirel {
                id: pirel
                view: listView
                rowTemplate: Component {
                    LeaderboardRow {
                        width: listView.width
                    }
                }
            }
        }

        Paragraph {
            id: loading
            objectName: "LoadingMessage"
            y: 700
            x: 90
            width: parent.width - 2 * x
            visible: false
            textId: "leaderboard.loading"
        }

        Paragraph {
            id: loadingError
            objectName: "LoadingErrorMessage"
            y: 700
            x: 90
            width: parent.width - 2 * x
            visible: false
            textId: "leaderboard.error.loading"
        }

        Paragraph {
            id: maintenance
            objectName: "MaintenanceMessage"
            y: 700
            x: 90
            width: parent.width - 2 * x
            visible: false
            textId: "leaderboard.error.maintenance"
        }

        Paragraph {
            id: noMoreResult
            objectName: "NoMoreResultMessage"
            y: 700
            x: 90
            width: parent.width - 2 * x
            visible: false
            textId: "leaderboard.error.noMoreResult"
        }
    }
}
