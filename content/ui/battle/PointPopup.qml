import QtQuick
import Clank

// A gain of coins, gems or points.
Page {
    // Under an opening crate, whose coins it would give away.
    screenLayer: Theme.popupLayer + 5

    // Just below the purses in the corner, where the gain goes and where no screen puts anything to read.
    Clip {
        objectName: "displayGroup"
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 120 }
        width: 360
        height: 88
        motion: Clip.PopIn
        Panel { anchors.fill: parent }
        Stat { objectName: "gain"; anchors.centerIn: parent; size: Theme.buttonText; icon: "coin" }
    }
}
