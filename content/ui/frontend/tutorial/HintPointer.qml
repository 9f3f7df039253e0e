import QtQuick
import Clank

// A pulsing arrow that the tutorial puts beside what to tap or drag onto. It shows once it has been put there.
Item {
    id: pointer

    property string icon: "left"

    width: 110
    height: 110

    Clip {
        objectName: "look"
        anchors.fill: parent
        visible: false
        motion: Clip.Pulse
        duration: 0.9
        amount: 2
        loops: true

        Icon { size: parent.width; name: pointer.icon; color: Theme.primary }
    }
}
