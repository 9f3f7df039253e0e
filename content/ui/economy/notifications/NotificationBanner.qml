import QtQuick
import Clank

// A notification of the device, as it drops in over whatever the game shows.
Page {
    screenLayer: Theme.curtainLayer + 40

    Clip {
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 1000
        height: 160
        motion: Clip.SlideUp
        amount: -0.5
        duration: 0.25

        ButtonArea {
            objectName: "banner"
            anchors.fill: parent

            Panel { anchors.fill: parent; color: Theme.panel; borderColor: Theme.info; borderWidth: 3 }
            Icon {
                id: bell

                anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
                name: "mail"
                size: 64
                color: Theme.info
            }
            Label {
                objectName: "bannerTitle"
                anchors { left: bell.right; right: more.left; top: parent.top; margins: 24 }
                align: Text.AlignLeft
                size: Theme.buttonText
                bold: true
            }
            Label {
                objectName: "bannerBody"
                anchors { left: bell.right; right: more.left; bottom: parent.bottom; margins: 24 }
                align: Text.AlignLeft
                color: Theme.mutedText
            }
            Label {
                id: more

                objectName: "bannerMore"
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 80
                color: Theme.info
            }
        }
    }
}
