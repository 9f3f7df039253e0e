import QtQuick
import Clank

// One open team on the find list, with the way to join it or to withdraw.
Well {
    width: 900
    height: 112

    Label {
        objectName: "name"
        x: 28
        width: 520
        height: parent.height
        size: Theme.buttonText
        bold: true
        align: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    Button {
        objectName: "join"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 280
        kind: Button.Primary
        icon: "plus"
        term: QT_TR_NOOP("Join")
    }
    Button {
        objectName: "cancel"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 280
        term: QT_TR_NOOP("Withdraw")
        visible: false
    }
}
