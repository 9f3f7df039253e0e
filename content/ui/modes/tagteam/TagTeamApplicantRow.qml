import QtQuick
import Clank

// A pilot who asks to join the player's open team.
Well {
    width: 900
    height: 112

    Label {
        objectName: "name"
        x: 28
        width: 440
        height: parent.height
        size: Theme.buttonText
        bold: true
        align: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    IconButton {
        objectName: "decline"
        anchors { right: accept.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        icon: "close"
    }
    Button {
        id: accept

        objectName: "accept"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 260
        kind: Button.Primary
        term: QT_TR_NOOP("Accept")
    }
}
