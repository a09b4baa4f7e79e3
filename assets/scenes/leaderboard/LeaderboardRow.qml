import QtQuick
import Pelko
import "../kit"

// One row of a ranked list: the rank, or a medal for the first three, the avatar, the name and the score. The
// player's own row stands out, and its click asks for the name popup.
Item {
    id: root

    property int rank: 0
    property int score: 0
    property string displayName
    property string avatar
    property bool isActualUser: false
    property string scoreText: score

    readonly property var medals: ["#F2B01E", "#A9B4C2", "#C98142"]
    readonly property color ink: isActualUser ? Theme.accentText : Theme.text

    width: 984
    height: 112

    Panel {
        anchors.fill: parent
        radius: 28
        color: root.isActualUser ? Theme.player : Theme.card
    }

    Panel {
        objectName: "Medal"
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        radius: 32
        visible: root.rank >= 1 && root.rank <= root.medals.length
        color: visible ? root.medals[root.rank - 1] : "transparent"
    }

    Label {
        objectName: "Rank"
        x: 12
        width: 96
        height: parent.height
        text: root.rank
        size: root.rank >= 1 && root.rank <= 3 ? Theme.smallSize : Theme.bodySize
        color: root.rank >= 1 && root.rank <= 3 ? Theme.accentText : root.ink
    }

    Panel {
        x: 122
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        radius: 42
        color: root.isActualUser ? "#1A5DB8" : Theme.cell

        Art {
            anchors.centerIn: parent
            width: 78
            name: root.avatar
        }
    }

    Label {
        objectName: "Name"
        x: 236
        width: parent.width - x - 230
        height: parent.height
        text: root.displayName
        color: root.ink
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.FixedSize
        elide: Text.ElideRight
    }

    Label {
        objectName: "Score"
        x: parent.width - 220
        width: 128
        height: parent.height
        text: root.scoreText
        color: root.ink
        horizontalAlignment: Text.AlignRight
    }

    Art {
        x: parent.width - 80
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        name: "icons/cup"
        tint: root.isActualUser ? Theme.accentText : Theme.star
    }

    Button {
        id: button
        objectName: "RowButton"
        anchors.fill: parent
        visible: root.isActualUser
    }

    LeaderboardListItemExposer {
        root: root
        button: button
    }
}
