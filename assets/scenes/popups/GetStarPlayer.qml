import QtQuick

StarLesson {
    titleId: "popup.getStarPlayer.title"
    textId: "popup.getStarPlayer"
    byPlayer: true
    withVortex: false
}
