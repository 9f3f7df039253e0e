import QtQuick
import Clank

Well {
    width: 1160
    height: 130

    Label {
        objectName: "rowTitle"
        anchors { left: parent.left; right: dismiss.left; top: parent.top; margins: 20 }
        align: Text.AlignLeft
        bold: true
    }
    Label {
        objectName: "rowBody"
        anchors { left: parent.left; right: dismiss.left; bottom: parent.bottom; margins: 20 }
        align: Text.AlignLeft
        size: Theme.smallText
        color: Theme.mutedText
    }
    Button {
        id: dismiss

        objectName: "dismiss"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        term: QT_TR_NOOP("Dismiss")
    }
}
