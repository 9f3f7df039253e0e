import QtQuick
import Clank

// Shows that the game is waiting.
Clip {
    id: spinner

    property color color: Theme.info

    width: 96
    height: 96
    motion: Clip.Spin
    duration: 1
    loops: true

    Picture {
        anchors.fill: parent
        source: "ui/icons/spinner.svg"
        color: spinner.color
    }
}
