import QtQuick
import Clank

Well {
    width: 760
    height: 150

    Icon {
        id: mark

        objectName: "done"
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        name: "trophy"
        size: 72
        color: Theme.legendary
    }
    Icon {
        objectName: "locked"
        anchors.centerIn: mark
        name: "lock"
        size: 60
        color: Theme.mutedText
    }
    Label {
        objectName: "cardTitle"
        anchors { left: mark.right; right: parent.right; top: parent.top; margins: 20 }
        align: Text.AlignLeft
        bold: true
    }
    Label {
        objectName: "cardDescription"
        anchors { left: mark.right; right: parent.right; bottom: parent.bottom; margins: 20; topMargin: 0 }
        height: 60
        align: Text.AlignLeft
        wraps: true
        size: Theme.smallText
        color: Theme.mutedText
    }
}
