import QtQuick
import Pelko
import "../kit"
import "Sentence.js" as Sentence

// A local rewarded advertisement: the reward comes after a countdown, and leaving before it gives none.
LocalAdView {
    id: root

    objectName: "AdRewarded"
    closeButton: close
    anchors.fill: parent

    AdCard {
        Item {
            width: parent.width
            height: 240

            Panel {
                id: dial
                anchors.centerIn: parent
                width: 240
                height: 240
                radius: 120
                color: root.earned ? Theme.confirm : Theme.rewarded

                Label {
                    anchors.fill: parent
                    visible: !root.earned
                    size: 110
                    color: Theme.accentText
                    text: root.secondsLeft
                }
                Art {
                    anchors.centerIn: parent
                    visible: root.earned
                    width: 130
                    name: "icons/check"
                    tint: Theme.accentText
                }
            }
        }
        Label {
            width: parent.width
            size: Theme.titleSize
            textId: root.earned ? "ads.rewarded.earned" : "ads.rewarded.title"
        }
        Paragraph {
            color: Theme.softText
            text: Sentence.of(Texts.get("ads.tip." + root.tipIndex))
        }
        TextButton {
            id: close
            objectName: "CloseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            quiet: !root.earned
            textId: root.earned ? "ads.rewarded.collect" : "ads.rewarded.leave"
        }
    }
}
