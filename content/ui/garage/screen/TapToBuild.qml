import QtQuick
import Clank

// Stands in the main menu where the robot would.
Item {
    anchors.fill: parent

    ButtonArea {
        objectName: "tapToBuild"
        anchors.centerIn: parent
        width: 480
        height: 420

        Clip {
            anchors.fill: parent
            motion: Clip.Pulse
            duration: 1.2
            loops: true

            Icon { x: 110; y: 20; size: 260; name: "robot"; color: Theme.info }
            Title { y: 300; width: 480; height: 80; term: QT_TR_NOOP("Tap to build"); outlined: true }
        }
    }
}
