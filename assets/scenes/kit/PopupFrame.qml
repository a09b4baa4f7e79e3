import QtQuick
import Pelko

// The card of a popup, centred in its canvas: a title over a column of content, and perhaps a close button.
Item {
    id: root

    property alias titleId: title.textId
    property alias title: title.text
    property alias spacing: column.spacing
    property alias topPadding: column.y
    property bool closable: false
    readonly property alias closeButton: close
    default property alias content: column.data
    // For what lies over the card, outside the column.
    property alias overlay: top.data
    // For the popup's properties of the same names.
    readonly property PlayableAssetData popupIn: PopIn {
        target: root
    }
    readonly property PlayableAssetData popupOut: PopOut {
        target: root
    }

    anchors.centerIn: parent
    width: 900
    height: column.y + column.height + 60

    Panel {
        anchors.fill: parent
        radius: 64
        color: Theme.card
    }

    Column {
        id: column
        x: 60
        y: 56
        width: root.width - 120
        spacing: 36

        Label {
            id: title
            x: root.closable ? 100 : 0
            width: parent.width - 2 * x
            visible: text !== ""
            size: Theme.titleSize
        }
    }

    IconButton {
        id: close
        objectName: "CloseButton"
        x: root.width - width - 32
        y: 32
        width: 92
        visible: root.closable
        icon: "icons/close"
        tint: Theme.softText
        color: Theme.inset
    }

    Item {
        id: top
        anchors.fill: parent
    }
}
