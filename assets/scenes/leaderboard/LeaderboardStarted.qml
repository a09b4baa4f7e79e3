import QtQuick
import Pelko
import "../kit"

// A new leaderboard period has begun.
LeaderboardStartedPopup {
    popupIn: card.popupIn
    popupOut: card.popupOut
    okButton: ok

    PopupFrame {
        id: card
        titleId: "leaderboard.started.title"

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            name: "icons/cup"
            tint: Theme.star
        }

        Paragraph {
            textId: "leaderboard.started.text"
        }

        TextButton {
            id: ok
            objectName: "OkButton"
            width: parent.width
            textId: "leaderboard.started.ok"
        }
    }
}
