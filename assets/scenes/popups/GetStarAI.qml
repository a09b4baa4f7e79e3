import QtQuick

StarLesson {
    titleId: "popup.getStarAI.title"
    textId: "popup.getStarAI"
    byPlayer: false
    withVortex: false
}
