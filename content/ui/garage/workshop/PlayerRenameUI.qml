import QtQuick
import Clank

// The pilot's name with a button to change it, and room below for what was wrong with a new one.
Item {
    width: 760
    height: 170

    Well {
        id: field

        anchors { left: parent.left; right: edit.left; rightMargin: Theme.gap }
        height: edit.height

        Label {
            id: name

            objectName: "pilotName"
            anchors { fill: parent; leftMargin: 80; rightMargin: 80 }
            size: Theme.titleText
            bold: true
        }
        Label {
            anchors { fill: parent; leftMargin: 80; rightMargin: 80 }
            visible: name.text === ""
            term: QT_TR_NOOP("No name yet")
            size: Theme.buttonText
            color: Theme.mutedText
        }
        Spinner {
            objectName: "updating"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            visible: false
            width: 56
            height: 56
        }
    }
    IconButton {
        id: edit

        objectName: "edit"
        anchors.right: parent.right
        width: 104
        height: 104
        kind: Button.Info
        icon: "edit"
    }
    Label {
        objectName: "nameError"
        anchors { fill: parent; topMargin: field.height }
        visible: false
        color: Theme.danger
    }
}
