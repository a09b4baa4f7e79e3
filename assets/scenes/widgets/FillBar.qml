import QtQuick
import Pelko
import "../kit"

// The filled part of a bar with round ends. The item itself is as long as the full bar.
Item {
    id: root

    property real fillAmount: 0
    property alias color: fill.color

    Panel {
        id: fill
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * root.fillAmount
        height: Math.min(root.height, width)
        radius: height / 2
        color: Theme.star
    }
}
