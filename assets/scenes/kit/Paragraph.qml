import QtQuick

// Running text, as wide as its parent and as tall as it needs.
Label {
    width: parent.width
    bold: false
    wrapMode: Text.Wrap
    lineHeight: 1.08
}
