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
        id: title

        objectName: "cardTitle"
        anchors { left: mark.right; right: parent.right; top: parent.top; margins: 20; topMargin: 14 }
        align: Text.AlignLeft
        bold: true
    }
    Label {
        objectName: "cardDescription"
        // Two lines, for the languages that need them.
        anchors { left: mark.right; right: parent.right; top: title.bottom; bottom: parent.bottom }
        anchors { leftMargin: 20; rightMargin: 20; bottomMargin: 8 }
        align: Text.AlignLeft
        wraps: true
        size: Theme.smallText
        color: Theme.mutedText
    }
}
