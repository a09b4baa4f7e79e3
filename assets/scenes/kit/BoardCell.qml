import QtQuick
import Pelko

// The picture of an empty cell, the gap around it included. A `Tile` of the same size covers it.
Item {
    id: root

    property bool star: false
    property bool vortex: false
    // The cell that the first word must cover.
    property bool centre: false
    readonly property real unit: width / 110

    width: 110
    height: width

    Panel {
        anchors.fill: parent
        anchors.margins: 5 * root.unit
        radius: 22 * root.unit
        color: root.star ? (Theme.dark ? "#463B22" : "#FBE9B7") : root.vortex ? (Theme.dark ? "#392C5E" : "#E4D8FB") : Theme.cell
    }

    Art {
        anchors.centerIn: parent
        width: (root.vortex ? 80 : 62) * root.unit
        name: root.star ? "icons/star" : root.vortex ? "icons/vortex" : root.centre ? "icons/centre" : ""
        tint: root.star ? Theme.star : root.vortex ? Theme.vortexText : Theme.dark ? "#52637B" : "#BFB298"
        visible: name !== ""
    }
}
