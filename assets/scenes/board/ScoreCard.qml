import QtQuick
import Pelko
import "../kit"
import "../widgets"

// One side's card: avatar, points and stars. The computer's is mirrored.
ScoreAnimator {
    id: root

    property bool isAi: false
    property bool current: false
    property bool thinking: false
    property alias avatar: avatarWidget
    readonly property color accent: isAi ? Theme.computerText : Theme.playerText

    width: 492
    height: 176
    starsRect: starGroup

    Panel {
        anchors.fill: parent
        radius: 44
        color: Theme.card
        borderColor: root.current ? (root.isAi ? Theme.computer : Theme.player) : "transparent"
        borderWidth: root.current ? 6 : 0
    }

    Avatar {
        id: avatarWidget
        objectName: root.isAi ? "AvatarAi" : "AvatarPlayer"
        isAi: root.isAi
        x: root.isAi ? root.width - width - 24 : 24
        anchors.verticalCenter: parent.verticalCenter
        width: 128
    }

    Label {
        id: points
        objectName: "Points"
        x: root.isAi ? root.width - 180 - width : 170
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 120
        text: root.shownScore
        size: 104
        color: root.accent
        horizontalAlignment: root.isAi ? Text.AlignRight : Text.AlignLeft
        scale: root.scoreScale
    }

    Row {
        id: starGroup
        objectName: "Stars"
        x: root.isAi ? 30 : root.width - width - 30
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        scale: root.starsScale

        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            name: "icons/star"
            tint: Theme.star
        }
        Label {
            objectName: "StarCount"
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            text: root.shownStars
            size: 56
            horizontalAlignment: Text.AlignLeft
        }
    }

    // The change of points rises and fades above the figure.
    Label {
        id: change
        x: points.x + (root.isAi ? points.width - width : 0)
        y: 0
        width: 130
        height: 60
        text: root.scoreChangeText + (root.starsChangeText !== "" ? "  ★" + root.starsChangeText : "")
        size: 44
        color: root.scoreChangeText.charAt(0) === "-" ? Theme.computer : Theme.confirm
        opacity: 0

        SequentialAnimation {
            id: rise
            ParallelAnimation {
                NumberAnimation {
                    target: change
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 150
                }
                NumberAnimation {
                    target: change
                    property: "y"
                    from: 10
                    to: -28
                    duration: 450
                    easing.type: Easing.OutCubic
                }
            }
            PauseAnimation {
                duration: 300
            }
            NumberAnimation {
                target: change
                property: "opacity"
                to: 0
                duration: 250
            }
        }

        Connections {
            target: root
            function onChangeSerialChanged() {
                rise.restart();
            }
        }
    }

    // Three dots while the computer thinks.
    Row {
        x: root.isAi ? 190 : 0
        y: root.height - 40
        spacing: 12
        visible: root.thinking

        Repeater {
            model: 3
            Panel {
                id: dot
                required property int index
                width: 18
                height: 18
                radius: 9
                color: root.accent

                SequentialAnimation on opacity  {
                    running: root.thinking
                    loops: Animation.Infinite
                    PauseAnimation {
                        duration: dot.index * 160
                    }
                    NumberAnimation {
                        from: 0.25
                        to: 1
                        duration: 260
                    }
                    NumberAnimation {
                        from: 1
                        to: 0.25
                        duration: 260
                    }
                    PauseAnimation {
                        duration: (2 - dot.index) * 160
                    }
                }
            }
        }
    }
}
