import QtQuick
import Pelko
import "../kit"

// The consent form of the local advertisements, where consent applies.
LocalAdView {
    id: root

    objectName: "AdConsent"
    acceptButton: accept
    closeButton: refuse
    anchors.fill: parent

    AdCard {
        tag: Texts.get("ads.consent.tag")

        Label {
            width: parent.width
            size: Theme.titleSize
            textId: "ads.consent.title"
        }
        Paragraph {
            textId: "ads.consent.text"
        }
        Paragraph {
            color: Theme.softText
            size: Theme.smallSize
            textId: "ads.consent.later"
        }
        Column {
            width: parent.width
            spacing: 28

            TextButton {
                id: accept
                objectName: "AcceptButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: "ads.consent.accept"
            }
            TextButton {
                id: refuse
                objectName: "RefuseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                quiet: true
                textId: "ads.consent.refuse"
            }
        }
    }
}
