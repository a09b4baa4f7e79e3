import QtQuick
import Pelko
import "../kit"

// A win ratio: green while the wins are at least the losses, red otherwise. The popup shows one of its two labels.
Panel {
    id: root

    property alias nameId: name.textId
    readonly property alias positive: positive
    readonly property alias negative: negative

    width: 240
    height: 170
    radius: 36
    color: Theme.inset

    Label {
        id: positive
        objectName: "Positive"
        y: 18
        width: parent.width
        height: 90
        size: 68
        color: Theme.confirm
    }
    Label {
        id: negative
        objectName: "Negative"
        y: 18
        width: parent.width
        height: 90
        size: 68
        color: Theme.computerText
        visible: false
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
