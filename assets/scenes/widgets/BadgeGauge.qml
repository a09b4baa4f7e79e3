import QtQuick
import Pelko
import "../kit"

// The way from one badge to the next. The pale `gauge2` runs ahead of `gauge1` when cups are added.
BadgeGaugeBehaviour {
    id: root

    width: 780
    height: 220
    gauge1: earned
    gauge2: coming
    from: current
    to: next
    numerator: cups
    denominator: goal

    Panel {
        anchors.fill: parent
        radius: 40
        color: Theme.inset
    }

    BadgePicture {
        id: current
        objectName: "CurrentBadge"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 176
    }

    BadgePicture {
        id: next
        objectName: "NextBadge"
        x: root.width - width - current.x
        anchors.verticalCenter: parent.verticalCenter
        width: current.width
    }

    Label {
        anchors.left: bar.left
        anchors.right: bar.right
        anchors.bottom: bar.top
        anchors.bottomMargin: 16
        text: current.titleText
        size: 38
    }

    Panel {
        id: bar
        x: 200
        y: 92
        width: root.width - 2 * x
        height: 40
        radius: height / 2
        color: Theme.dark ? "#2F3D52" : Theme.cell

        FillBar {
            id: coming
            anchors.fill: parent
            color: "#FBDD95"
        }

        FillBar {
            id: earned
            anchors.fill: parent
        }
    }

    Row {
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 12
        spacing: 10

        Label {
            id: cups
            objectName: "Cups"
            size: 38
        }

        Label {
            text: "/"
            size: 38
            color: Theme.softText
        }

        Label {
            id: goal
            objectName: "Goal"
            size: 38
            color: Theme.softText
        }

        Art {
            y: 3
            width: 44
            name: "icons/cup"
            tint: Theme.star
        }
    }
}
