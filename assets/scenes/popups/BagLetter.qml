import QtQuick
import Pelko
import "../kit"

// A letter of the bag with the number of its copies.
BagLetterExposer {
    width: 132
    height: 150
    letterText: caption
    letterCountText: count

    Tile {
        id: tile

        width: 110
        anchors.horizontalCenter: parent.horizontalCenter
        letter: caption.text
        played: false
        player: true

        Text {
            id: caption
            visible: false
        }
    }
    Label {
        id: count
        y: 106
        width: parent.width
        height: 44
        size: 34
        color: Theme.softText
    }
}
