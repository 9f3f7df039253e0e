import QtQuick
import Clank

// Slowly turning light behind a prize.
Clip {
    property alias color: rays.color

    height: width
    motion: Clip.Spin
    duration: 24
    loops: true

    Picture { id: rays; anchors.fill: parent; source: "ui/theme/Rays.svg"; color: Theme.primary }
}
