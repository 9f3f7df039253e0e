import QtQuick
import Clank

// The last blast of the raid boss, which whites out the arena before the way back to the menu.
Page {
    screenLayer: Theme.popupLayer - 10

    Clip {
        anchors.fill: parent
        motion: Clip.FadeIn
        duration: 2.5

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
    }
}
