import QtQuick
import Pelko
import "../kit"

// One page of the help: its picture over its title and its text.
Item {
    id: root

    property alias titleId: title.textId
    property alias textId: text.textId
    default property alias picture: stage.data

    Item {
        id: stage
        width: root.width
        height: 520
    }

    Label {
        id: title
        y: stage.height + 20
        width: root.width
        size: 56
    }

    Paragraph {
        id: text
        anchors.top: title.bottom
        anchors.topMargin: 20
        width: root.width
        color: Theme.softText
        size: 40
    }
}
