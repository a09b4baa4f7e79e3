import QtQuick
import Pelko
import "../kit"
import "../widgets"

// A help introduced by its own button: pressing it closes the lesson and uses the help.
Item {
    id: root

    property alias titleId: card.titleId
    property string textId
    property alias icon: help.icon
    readonly property alias button: help
    readonly property alias popupIn: card.popupIn
    readonly property alias popupOut: card.popupOut
    default property alias picture: stage.data

    anchors.fill: parent

    PopupFrame {
        id: card
        spacing: 40

        Panel {
            id: stage
            width: parent.width
            height: 380
            radius: 40
            color: Theme.inset
        }
        Paragraph {
            textId: root.textId
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            HelpButton {
                id: help
                objectName: "HelpButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                scale: pulse
                property real pulse: 1

                SequentialAnimation on pulse  {
                    loops: 3
                    running: true
                    NumberAnimation {
                        to: 1.08
                        duration: 350
                        easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        to: 1
                        duration: 350
                        easing.type: Easing.InOutQuad
                    }
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 780
                height: 56
                textId: "popup.tapTheButton"
                size: Theme.smallSize
                color: Theme.softText
            }
        }
    }
}
