import QtQuick
import Clank

// One friend or open request on the friend screen's page.
Well {
    width: 900
    height: 116

    Title {
        objectName: "number"
        x: 12
        width: 72
        height: parent.height
        size: Theme.buttonText
        color: Theme.mutedText
    }
    Rectangle { objectName: "online"; x: 96; anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; radius: 11; color: Theme.good }
    Rectangle {
        objectName: "offline"
        x: 96
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 11
        color: "transparent"
        border { width: 3; color: Theme.disabledText }
    }
    Label {
        objectName: "name"
        x: 138
        width: 420
        height: parent.height
        size: Theme.buttonText
        bold: true
        align: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    Badge {
        objectName: "invitePending"
        anchors { right: fight.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: false
        color: Theme.info
        textColor: Theme.darkText
        term: "Request sent"
    }
    IconButton {
        id: fight

        objectName: "fight"
        anchors { right: remove.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        kind: Button.Primary
        icon: "attack"
    }
    IconButton {
        id: remove

        objectName: "remove"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        icon: "trash"
    }
}
