import QtQuick
import Clank

// One slot of the crate rack: the crate with its lock and countdown, or, while it is empty, a button to buy one.
Item {
    width: 170
    height: 186

    ButtonArea {
        objectName: "button"
        anchors.fill: parent

        Well {
            anchors.fill: parent
            cut: Theme.cut
            borderWidth: 2
        }
        Clip {
            objectName: "ready"
            anchors.centerIn: parent
            width: parent.width - 16
            height: parent.height - 16
            visible: false
            motion: Clip.Pulse
            duration: 1.1
            amount: 0.6
            loops: true

            Plate {
                anchors.fill: parent
                cut: Theme.cut - 4
                color: Qt.alpha(Theme.primary, 0.22)
                glow: 26
                glowColor: Qt.alpha(Theme.primary, 0.55)
            }
        }
        Picture {
            objectName: "crate"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            width: 136
            height: 136
            visible: false
        }
        Icon {
            objectName: "lock"
            anchors { right: parent.right; top: parent.top; margins: 12 }
            size: 44
            name: "lock"
            visible: false
        }
        Label {
            objectName: "timer"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            height: 40
            size: Theme.smallText
            bold: true
            outlined: true
            color: Theme.primary
            visible: false
        }
    }
    Item {
        objectName: "empty"
        anchors.fill: parent

        ButtonArea {
            objectName: "buy"
            anchors.fill: parent

            Well {
                anchors.fill: parent
                cut: Theme.cut
                color: Qt.alpha(Theme.well, 0.55)
                borderColor: Qt.alpha(Theme.edge, 0.35)
            }
            Icon {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 42 }
                size: 64
                name: "plus"
                color: Theme.mutedText
            }
            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 20 }
                size: Theme.smallText
                color: Theme.mutedText
                term: QT_TR_NOOP("Empty")
            }
        }
    }
}
