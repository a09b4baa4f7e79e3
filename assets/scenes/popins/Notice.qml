import QtQuick
import Pelko
import "../kit"

// A card that lies over the rack and leaves the board in view: a picture beside a line or two.
Panel {
    id: root

    property alias titleId: title.textId
    property alias textId: body.textId
    property color accent: Theme.player
    readonly property alias label: body
    default property alias picture: picture.data
    readonly property PlayableAssetData viewIn: PopIn {
        target: root
    }
    readonly property PlayableAssetData viewOut: PopOut {
        target: root
    }

    x: 30
    y: 1600 - height / 2
    width: 1020
    height: Math.max(390, words.height + 72)
    radius: 56
    color: Theme.card
    borderColor: accent
    borderWidth: 6

    Item {
        id: picture
        x: 30
        width: 300
        height: parent.height
    }

    Column {
        id: words
        x: 350
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 44
        spacing: 12

        Label {
            id: title
            width: parent.width
            size: 54
            horizontalAlignment: Text.AlignLeft
        }
        Paragraph {
            id: body
            size: 42
            horizontalAlignment: Text.AlignLeft
        }
    }
}
