import QtQuick
import Pelko
import "../kit"

// One figure of the statistics over its name.
Panel {
    id: root

    property alias nameId: name.textId
    property alias value: figure
    property color accent: Theme.text

    width: 240
    height: 170
    radius: 36
    color: Theme.inset

    Label {
        id: figure
        objectName: "Figure"
        y: 18
        width: parent.width
        height: 90
        size: 76
        color: root.accent
    }
    Label {
        id: name
        x: 12
        y: 108
        width: parent.width - 24
        height: 46
        size: 32
        color: Theme.softText
    }
}
