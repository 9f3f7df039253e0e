import QtQuick
import Clank

// A large, see-through fight control that names its key. Its Image is the icon.
ButtonArea {
    id: button
    property alias icon: symbol.name
    property alias keyName: key.text
    property color paint: Theme.info
    readonly property Item graphic: symbol

    width: 170
    height: 160

    Plate {
        anchors.fill: parent
        cut: 30
        minorCut: 8
        color: Qt.alpha(button.pressed ? Theme.raised : Theme.night, button.hovered ? 0.85 : 0.62)
        borderWidth: 3
        borderColor: symbol.color
    }
    Icon {
        id: symbol
        x: (button.width - width) / 2
        y: button.pressed ? 20 : 14
        size: 96
        color: button.paint
    }
    Label {
        id: key
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        size: Theme.smallText
        color: Theme.mutedText
    }
}
