import QtQuick

// Text in the world. It is laid out once at a fixed size and scaled from there.
Text {
    property point center
    property real letterHeight
    property bool outlined: true

    x: center.x - width / 2
    y: center.y - height / 2
    scale: letterHeight / font.pixelSize
    font.family: "Play"
    font.bold: true
    font.pixelSize: 24
    textFormat: Text.PlainText
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Qt.rgba(0.03, 0.04, 0.07, color.a)
}
