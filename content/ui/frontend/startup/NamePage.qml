import QtQuick
import Clank

Popup {
    objectName: "screenGroup"
    screenLayer: Theme.noticeLayer - 10
    visible: false
    closable: false
    titleTerm: QT_TR_NOOP("Welcome, pilot")

    Label { width: parent.width; term: QT_TR_NOOP("What name should the crowd chant?") }
    PlayerRenameUI { id: field; objectName: "rename"; y: 76; anchors.horizontalCenter: parent.horizontalCenter }
    Label {
        anchors { top: field.bottom; topMargin: 12 }
        width: parent.width
        height: 84
        wraps: true
        term: QT_TR_NOOP("Tap the pen to type one, or go on and we will make one up.")
        size: Theme.smallText
        color: Theme.mutedText
    }
    Button {
        objectName: "confirm"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 400
        term: QT_TR_NOOP("Continue")
        kind: Button.Primary
    }
}
