import QtQuick
import Pelko

// Plain text in the game's type. Given a width, one line shrinks to fit it.
Text {
    property string textId
    property int size: Theme.bodySize
    property bool bold: true

    text: textId ? Texts.get(textId) : ""
    color: Theme.text
    font.family: bold ? Theme.boldFamily : Theme.mediumFamily
    font.pixelSize: size
    font.bold: bold
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 20
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
