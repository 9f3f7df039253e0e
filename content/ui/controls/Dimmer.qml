import QtQuick
import Clank

// Fades in over all that is behind it, and keeps touches from it.
TouchArea {
    anchors.fill: parent

    Clip {
        anchors.fill: parent
        motion: Clip.FadeIn
        duration: 0.18

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }
    }
}
