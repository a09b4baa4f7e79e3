import QtQuick
import Pelko

// A picture of the art folder, drawn sharp at its size. Animate its `scale`: a new size draws it anew.
Image {
    // Its path without the ending, as in "icons/star".
    property string name
    // The colour of what the picture paints with `currentColor`.
    property color tint: "transparent"

    source: name && width > 0 && height > 0 ? "image://art/" + name + (tint.a > 0 ? "?" + String(tint).slice(-6) : "") : ""
    sourceSize: Qt.size(Math.ceil(width * Viewport.pixelsPerUnit), Math.ceil(height * Viewport.pixelsPerUnit))
    fillMode: Image.PreserveAspectFit
    width: 64
    height: width
}
