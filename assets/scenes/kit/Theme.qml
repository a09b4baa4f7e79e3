pragma Singleton
import QtQuick
import Pelko

// The colours and the type of the whole game. Whatever binds to them follows dark mode at once.
QtObject {
    readonly property bool dark: Viewport.dark

    readonly property color background: dark ? "#141B26" : "#F6F1E7"
    readonly property color card: dark ? "#1F2937" : "#FFFFFF"
    readonly property color inset: background
    readonly property color cell: dark ? "#263243" : "#E7DFCF"
    readonly property color text: dark ? "#EEF2F7" : "#22303F"
    readonly property color softText: dark ? "#97A3B4" : "#6B7686"
    readonly property color accentText: "#FFFFFF"

    readonly property color player: "#2274E0"
    readonly property color computer: "#D9542B"
    readonly property color star: "#F2B01E"
    readonly property color vortex: "#7A4FD6"
    readonly property color rewarded: vortex
    readonly property color confirm: "#1E9160"

    // The accents as text or thin lines on a card.
    readonly property color playerText: dark ? "#6AAAFF" : player
    readonly property color computerText: dark ? "#FF8F6B" : computer
    readonly property color vortexText: dark ? "#B596FA" : vortex

    readonly property string boldFamily: "Quicksand"
    readonly property string mediumFamily: "Quicksand Medium"
    readonly property int titleSize: 72
    readonly property int buttonSize: 52
    readonly property int bodySize: 44
    readonly property int smallSize: 36
}
