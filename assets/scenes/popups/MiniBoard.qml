import QtQuick
import Pelko
import "../kit"

// A small board as a picture. Each row is a string: "." an empty cell, "*" a star, "@" a vortex, "#" the centre, a
// capital the player's letter and a small letter the computer's. "+" after a letter outlines it, as a letter just laid.
Grid {
    id: root

    property var rows: []
    property real cellSize: 96
    readonly property var cells: {
        const list = [];
        for (const row of rows || []) {
            for (let index = 0; index < row.length; ++index) {
                const code = row[index];
                if (code === "+") {
                    list[list.length - 1].lit = true;
                    continue;
                }
                list.push({
                        "code": code,
                        "lit": false
                    });
            }
        }
        return list;
    }

    columns: rows && rows.length ? rows[0].replace(/\+/g, "").length : 1
    spacing: 0

    Repeater {
        model: root.cells

        Item {
            readonly property string code: modelData.code
            readonly property bool isLetter: code.toLowerCase() !== code.toUpperCase()

            width: root.cellSize
            height: width

            BoardCell {
                width: parent.width
                star: parent.code === "*"
                vortex: parent.code === "@"
                centre: parent.code === "#"
            }
            Tile {
                width: parent.width
                visible: parent.isLetter
                letter: parent.code.toUpperCase()
                player: parent.code === letter
                outlined: modelData.lit
            }
        }
    }
}
