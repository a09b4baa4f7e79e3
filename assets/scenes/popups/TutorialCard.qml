import QtQuick
import Pelko
import "../kit"

// A lesson: a title, a picture on an inset panel, a few words and the button that closes it.
PopupFrame {
    id: root

    property alias textId: body.textId
    property alias buttonTextId: button.textId
    property alias pictureHeight: stage.height
    readonly property alias button: button
    default property alias picture: stage.data

    spacing: 40

    Panel {
        id: stage
        width: parent.width
        height: 420
        radius: 40
        color: Theme.inset
    }

    Paragraph {
        id: body
    }

    TextButton {
        id: button
        objectName: "CloseButton"
        anchors.horizontalCenter: parent.horizontalCenter
        textId: "popup.gotIt"
    }
}
