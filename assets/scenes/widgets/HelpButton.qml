import QtQuick
import Pelko
import "../kit"

// The round button of a help, with its stock or the mark of an advertisement on its shoulder.
RewardedAndCountButtonBehaviour {
    id: root

    property alias icon: face.icon
    property alias color: face.color
    property alias lipColor: face.lipColor
    property alias tint: face.tint
    readonly property real markSize: width * 0.46

    implicitWidth: 112
    implicitHeight: face.height
    button: face
    countText: count
    countCanvasGroup: counter
    rewardedCanvasGroup: advertisement

    IconButton {
        id: face
        objectName: "Button"
        width: root.width
    }

    // A round mark, which stretches into a pill, leftwards, for a stock of many digits.
    Panel {
        id: counter
        objectName: "Stock"
        x: root.width - root.markSize * 0.15 - width
        y: -root.markSize * 0.25
        width: Math.max(root.markSize, count.implicitWidth + root.markSize * 0.4)
        height: root.markSize
        radius: height / 2
        color: Theme.player
        opacity: 0

        Label {
            id: count
            objectName: "Count"
            anchors.centerIn: parent
            size: root.markSize * 0.64
            color: Theme.accentText
        }
    }

    Panel {
        id: advertisement
        objectName: "Advertisement"
        x: root.width - root.markSize * 0.85
        y: counter.y
        width: root.markSize
        height: width
        radius: width / 2
        color: Theme.rewarded
        opacity: 0

        Art {
            anchors.centerIn: parent
            width: root.markSize * 0.62
            name: "icons/video"
            tint: Theme.accentText
        }
    }
}
