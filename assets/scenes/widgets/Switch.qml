import QtQuick
import Pelko
import "../kit"

// A row with an icon, a caption and a switch. All of it takes the click.
ImprovedToggle {
    id: root

    property alias textId: row.textId
    property string iconOff
    property string iconOn: iconOff

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    button: row

    RowButton {
        id: row
        objectName: "Button"
        anchors.fill: parent
        icon: root.isOn ? root.iconOn : root.iconOff
        endWidth: 170

        Panel {
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 76
            radius: height / 2
            color: root.isOn ? Theme.confirm : Theme.dark ? "#465367" : "#CFC6B3"

            Panel {
                x: root.isOn ? parent.width - width - y : y
                y: 8
                width: 60
                height: width
                radius: width / 2
                color: Theme.accentText

                Behavior on x  {
                    NumberAnimation {
                        duration: 120
                        easing.type: Easing.OutQuad
                    }
                }
            }
        }
    }
}
