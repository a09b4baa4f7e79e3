import QtQuick
import Pelko
import "../kit"
import "Sentence.js" as Sentence

// A local interstitial: one of the game's tips, which the player may close at once.
LocalAdView {
    id: root

    objectName: "AdInterstitial"
    closeButton: close
    anchors.fill: parent

    AdCard {
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            name: "pelko"
        }
        Label {
            width: parent.width
            size: Theme.titleSize
            textId: "ads.interstitial.title"
        }
        Paragraph {
            color: Theme.softText
            text: Sentence.of(Texts.get("ads.tip." + root.tipIndex))
        }
        TextButton {
            id: close
            objectName: "CloseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "common.close"
        }
    }
}
