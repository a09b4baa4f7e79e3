import QtQuick
import "../kit"

// One letter changing owner.
Row {
    id: root

    property bool byPlayer

    anchors.centerIn: parent

    Word {
        letters: root.byPlayer ? "a" : "A"
    }
    Art {
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        rotation: 180
        name: "icons/back"
        tint: Theme.softText
    }
    Word {
        letters: root.byPlayer ? "A" : "a"
    }
}
