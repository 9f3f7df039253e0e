import QtQuick
import Clank

// The verdict of a fight. It keeps clear of the middle, where the winner poses.
Page {
    id: banner
    property bool won: true
    screenLayer: Theme.popupLayer

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        Clip {
            id: stamp
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 760
            height: 140
            motion: Clip.Stamp
            delay: 1.2
            Plate {
                anchors.fill: parent
                slant: 40
                color: Qt.alpha(Theme.night, 0.85)
                borderWidth: 4
                borderColor: verdict.color
                glow: 30
                glowColor: Qt.alpha(verdict.color, 0.5)
            }
            Title {
                id: verdict
                objectName: "verdict"
                anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
                term: banner.won ? QT_TR_NOOP("Victory") : QT_TR_NOOP("Defeat")
                size: Theme.bannerText
                color: banner.won ? Theme.primary : Theme.danger
            }
        }
        Clip {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 340
            height: 96
            motion: Clip.PopIn
            delay: stamp.delay
            Button { objectName: "continue"; anchors.fill: parent; term: QT_TR_NOOP("Continue"); kind: Button.Primary }
        }
    }
}
