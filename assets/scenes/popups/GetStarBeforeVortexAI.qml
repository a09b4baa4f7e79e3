import QtQuick

StarLesson {
    titleId: "popup.getStarVortexAI.title"
    textId: "popup.getStarVortexAI"
    byPlayer: false
    withVortex: true
}
