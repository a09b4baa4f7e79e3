import QtQuick
import Pelko
import "../kit"

// The button of a page of the help. The page that shows has its dot filled, and cannot be pressed.
Button {
    id: root

    width: 64
    height: 64

    Panel {
        anchors.centerIn: parent
        width: root.interactable ? 26 : 34
        height: width
        radius: width / 2
        color: root.interactable ? (root.hovered ? Theme.softText : Theme.cell) : Theme.player
    }
}
