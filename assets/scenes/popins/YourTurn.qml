import QtQuick
import Pelko
import "../kit"

// A ribbon over the top of the board.
YourTurnPopin {
    title: heading
    detail: detail

    viewInPlayableData: PopIn {
        target: ribbon
        from: 0.6
    }
    viewOutPlayableData: PopOut {
        target: ribbon
    }

    Panel {
        id: ribbon
        x: 130
        y: 390
        width: 820
        height: 210
        radius: 64
        color: Theme.player

        Label {
            id: heading
            x: 40
            y: 26
            width: parent.width - 2 * x
            textId: "popin.yourTurn"
            size: 80
            color: Theme.accentText
        }
        Label {
            id: detail
            x: 40
            y: 128
            width: parent.width - 2 * x
            bold: false
            color: Theme.accentText
        }
    }
}
