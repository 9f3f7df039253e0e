import QtQuick
import Clank

// A pulsing arrow that the tutorial puts beside what to tap or drag onto.
Clip {
    property string icon: "left"

    opacity: 0

    width: 110
    height: 110
    motion: Clip.Pulse
    duration: 0.9
    amount: 2
    loops: true

    Icon { size: parent.width; name: parent.icon; color: Theme.primary }
}
