import QtQuick
import Clank

// Plain text. Given a width it shrinks to fit, and is cut short only after that. With `wraps` it may take
// several lines, broken between words where it can and anywhere where it must, as in scripts without spaces.
Text {
    // Translated, and again when the language changes. Use `text` for what is the same in every language.
    property string term
    property int size: Theme.bodyText
    property bool bold: false
    property bool wraps: false
    // Left and right change places in a right-to-left language.
    property int align: Text.AlignHCenter
    // For text that lies over the 3D view or a picture.
    property bool outlined: false
    // Whether its Label component is enabled. This works through `opacity`, so fade a label by its colour.
    property bool drawn: true

    text: term ? qsTr(term) : ""
    textFormat: Text.PlainText
    color: Theme.text
    opacity: drawn ? 1 : 0
    font.family: Theme.font
    font.pixelSize: size
    font.bold: bold
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.smallText
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    horizontalAlignment: Theme.mirrored && align !== Text.AlignHCenter ? align ^ (Text.AlignLeft | Text.AlignRight) : align
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.night
}
