import QtQuick
import Clank

// A gain of coins, gems or points.
Page {
    // Under an opening crate, whose coins it would give away.
    screenLayer: Theme.popupLayer + 5

    // Below the purses in the corner, where the gain goes, and clear of the fighters' bars along the top of a fight.
    Clip {
        objectName: "displayGroup"
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 170 }
        width: 360
        height: 88
        motion: Clip.PopIn
        Panel { anchors.fill: parent }
        Stat { objectName: "gain"; anchors.centerIn: parent; size: Theme.buttonText; icon: "coin" }
    }
}
