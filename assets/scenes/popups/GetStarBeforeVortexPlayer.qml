import QtQuick

StarLesson {
    titleId: "popup.getStarVortexPlayer.title"
    textId: "popup.getStarVortexPlayer"
    byPlayer: true
    withVortex: true
}
