import QtQuick
import Pelko
import "../kit"

// The local banner: a quiet line with one of the game's tips, in the strip at the bottom that the screens leave free.
LocalAdView {
    id: root

    property bool atTop: false

    objectName: "AdBanner"
    x: 0
    y: atTop ? 0 : 1920 - height
    width: 1080
    height: 120

    Rectangle {
        anchors.fill: parent
        color: Theme.dark ? "#1A2230" : "#EEE7D9"
    }
    Rectangle {
        width: parent.width
        height: 2
        y: root.atTop ? parent.height - height : 0
        color: Theme.cell
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: 48
        anchors.rightMargin: 48
        size: Theme.smallSize
        bold: false
        color: Theme.softText
        text: Texts.get("ads.banner", [Texts.get("ads.tip." + root.tipIndex)])
    }
}
