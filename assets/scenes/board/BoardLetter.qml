import QtQuick
import Pelko
import "../kit"

// A letter of the rack or of the board. The board screen moves it; this only draws it.
LetterObject {
    id: root

    width: 108
    height: 108
    visible: active
    container: inner
    picture: tile
    pointerArea: area

    Item {
        id: inner
        anchors.fill: parent
        transform: Scale {
            origin.x: inner.width / 2
            origin.y: inner.height
            yScale: root.squash
        }

        Tile {
            id: tile
            anchors.fill: parent
            // An empty slot of the rack shows nothing.
            visible: root.character !== "."
            letter: root.character
            player: root.player
            played: root.look !== "rack"
            outlined: root.outlined
            glow: Math.max(root.glow, root.look === "last" ? 0.22 : 0)
        }
    }

    PointerArea {
        id: area
        anchors.fill: parent
    }
}
