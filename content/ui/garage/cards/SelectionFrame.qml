import QtQuick
import Clank

// Marks the selected card or slot. Code gives it that one's size.
Item {
    width: 260
    height: 244

    Clip {
        anchors.fill: parent
        motion: Clip.FadeIn
        duration: 0.15

        Plate {
            anchors { fill: parent; margins: -5 }
            cut: Theme.cut + 3
            minorCut: 7
            color: "transparent"
            borderWidth: 5
            borderColor: Theme.primary
        }
    }
}
