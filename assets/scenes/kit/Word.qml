import QtQuick

// A row of played tiles, as a picture: capitals are the player's, small letters the computer's.
Row {
    id: root

    property string letters
    property real tileSize: 120

    Repeater {
        model: root.letters.split("")

        Tile {
            width: root.tileSize
            letter: modelData.toUpperCase()
            player: modelData === letter
            played: true
        }
    }
}
