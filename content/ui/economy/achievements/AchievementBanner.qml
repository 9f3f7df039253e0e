import QtQuick
import Clank

// The game service's word that an achievement is done, over whatever the game shows.
Page {
    screenLayer: Theme.curtainLayer + 40

    Clip {
        anchors { bottom: parent.bottom; bottomMargin: 160; horizontalCenter: parent.horizontalCenter }
        width: 900
        height: 150
        motion: Clip.SlideUp
        amount: 0.5
        duration: 0.25

        Panel { anchors.fill: parent; color: Theme.panel; borderColor: Theme.legendary; borderWidth: 3 }
        Icon {
            id: trophy

            anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
            name: "trophy"
            size: 80
            color: Theme.legendary
        }
        Label {
            anchors { left: trophy.right; right: parent.right; top: parent.top; margins: 22 }
            align: Text.AlignLeft
            term: QT_TR_NOOP("Achievement unlocked")
            color: Theme.legendary
            size: Theme.smallText
        }
        Label {
            objectName: "unlockedTitle"
            anchors { left: trophy.right; right: parent.right; bottom: parent.bottom; margins: 22 }
            align: Text.AlignLeft
            size: Theme.buttonText
            bold: true
        }
    }
}
