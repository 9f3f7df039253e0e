import QtQuick
import Clank

// The button that deploys one of the player's robots.
Item {
    id: slot
    property int number: 1

    width: 132
    height: 104

    Clip {
        objectName: "animatedGlow"
        anchors.fill: parent
        motion: Clip.Blink
        loops: true
        Plate { anchors { fill: parent; margins: -6 } cut: 26; minorCut: 6; color: Theme.primary; glow: 30; glowColor: Theme.primary }
    }
    Plate { objectName: "glow"; anchors { fill: parent; margins: -6 } cut: 26; minorCut: 6; color: Theme.info; glow: 16; glowColor: Theme.info }
    Button {
        objectName: "button"
        anchors.fill: parent
        Picture { objectName: "portrait"; x: 36; y: 4; width: 88; height: 88 }
        Label { anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } text: slot.number; bold: true; outlined: true }
    }
    Icon { objectName: "cross"; anchors.centerIn: parent; name: "close"; size: 84; color: Theme.danger }
    Clip {
        objectName: "deployNext"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 12 }
        width: 64
        height: 64
        motion: Clip.Bob
        loops: true
        Icon { name: "down"; size: 64; color: Theme.primary }
    }
}
