import QtQuick
import Clank

// A box with a caption. Code shows and hides its "mark".
ButtonArea {
    id: tick

    property alias term: caption.term
    property alias ticked: mark.visible
    readonly property Item label: caption

    width: 420
    height: Theme.touchSize

    Well {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        scale: tick.pressed ? 0.92 : 1
        borderWidth: 3
        borderColor: !tick.interactable ? Theme.disabled : tick.hovered ? Theme.text : Theme.edge
    }
    Icon {
        id: mark

        objectName: "mark"
        anchors.centerIn: box
        visible: false
        name: "tick"
        color: tick.interactable ? Theme.primary : Theme.disabledText
    }
    Label {
        id: caption

        anchors { fill: parent; leftMargin: box.width + Theme.gap }
        horizontalAlignment: Text.AlignLeft
        wraps: true
        color: tick.interactable ? Theme.text : Theme.disabledText
    }
}
