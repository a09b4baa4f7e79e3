import QtQuick
import Pelko
import "../kit"

// One to five stars for the game.
RatingPopup {
    id: root

    starButtons: [star0, star1, star2, star3, star4]
    starFullImage: [full0, full1, full2, full3, full4]
    rateButton: rate
    closeButton: later
    popupIn: card.popupIn
    popupOut: card.popupOut

    component Star: RaisedButton {
        id: star

        property alias full: fullImage

        width: 150
        height: 150
        color: "transparent"
        lipColor: "transparent"
        lip: 0

        Art {
            anchors.fill: parent
            anchors.margins: 6
            name: "icons/star"
            tint: Theme.dark ? "#3A4658" : Theme.cell
        }
        Art {
            id: fullImage
            objectName: "Full"
            anchors.fill: parent
            anchors.margins: 6
            name: "icons/star"
            tint: Theme.star
            scale: star.hovered ? 1.06 : 1
        }
    }

    PopupFrame {
        id: card
        titleId: "popup.rate.title"

        Paragraph {
            textId: "popup.rate"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Star {
                id: star0
                objectName: "Star0"
            }
            Star {
                id: star1
                objectName: "Star1"
            }
            Star {
                id: star2
                objectName: "Star2"
            }
            Star {
                id: star3
                objectName: "Star3"
            }
            Star {
                id: star4
                objectName: "Star4"
            }
        }
        TextButton {
            id: rate
            objectName: "RateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.rate.confirm"
        }
        TextButton {
            id: later
            objectName: "LaterButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "popup.rate.later"
            quiet: true
        }
    }

    readonly property Item full0: star0.full
    readonly property Item full1: star1.full
    readonly property Item full2: star2.full
    readonly property Item full3: star3.full
    readonly property Item full4: star4.full
}
