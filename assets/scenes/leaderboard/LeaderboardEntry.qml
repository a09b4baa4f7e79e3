import QtQuick
import Pelko
import "../kit"

// The way to the leaderboard from the board: the time left in the period, and the button. Hidden while the player
// has no group and no result to see.
Item {
    id: root

    width: 330
    height: 110

    Item {
        id: group
        objectName: "LeaderboardButton"
        anchors.fill: parent

        Label {
            id: timeLeft
            objectName: "LeaderboardTimeLeft"
            width: parent.width - button.width - 16
            height: parent.height
            size: Theme.smallSize
            color: Theme.softText
            horizontalAlignment: Text.AlignRight
        }

        IconButton {
            id: button
            objectName: "LeaderboardEntryButton"
            x: parent.width - width
            icon: "icons/ranking"

            ViewActionBehaviour {
                button: button
                action: ViewActionBehaviour.Open
                viewEntityId: ViewEntityId.Leaderboard
            }
        }
    }

    // Beside what it hides, so that it goes on counting while that is hidden.
    LeaderboardButton {
        canvasGroup: group
        text: timeLeft
        timerMinutesLocalizedString: "leaderboard.button.minutes"
        timerHoursLocalizedString: "leaderboard.button.hours"
        timerDaysLocalizedString: "leaderboard.button.days"
        timerEndedLocalizedString: "leaderboard.button.ended"
    }
}
