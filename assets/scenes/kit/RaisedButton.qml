import QtQuick
import Pelko

// The look of every button: a face on a darker lip, which lights up under the pointer and sinks when pressed.
Button {
    id: root

    property color color: Theme.confirm
    property color lipColor: Qt.darker(color, 1.35)
    property real radius: 48
    property real lip: 10
    readonly property bool usable: interactable && active && enabled
    default property alias content: face.data

    Item {
        anchors.fill: parent
        opacity: root.usable ? 1 : 0.45

        Panel {
            y: root.lip
            width: parent.width
            height: parent.height - root.lip
            radius: root.radius
            color: root.lipColor
            visible: root.usable
        }

        Panel {
            id: face
            y: root.pressed && root.usable ? root.lip * 0.8 : 0
            width: parent.width
            height: parent.height - root.lip
            radius: root.radius
            color: root.hovered && root.usable ? Qt.tint(root.color, root.color.hslLightness > 0.8 ? "#122274E0" : "#1FFFFFFF") : root.color

            Behavior on y  {
                NumberAnimation {
                    duration: 50
                }
            }
        }
    }
}
