import QtQuick
import Pelko

// Covers the whole window, beyond the design space too, and catches all input. It belongs directly in a canvas.
PointerArea {
    property alias color: fill.color

    x: Viewport.bounds.x - 4
    y: Viewport.bounds.y - 4
    width: Viewport.bounds.width + 8
    height: Viewport.bounds.height + 8

    Rectangle {
        id: fill
        anchors.fill: parent
        color: "transparent"
        visible: color.a > 0
    }
}
