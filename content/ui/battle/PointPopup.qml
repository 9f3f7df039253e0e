import QtQuick
import Clank

// A gain of coins, gems or points.
Page {
    // Under an opening crate, whose coins it would give away.
    screenLayer: Theme.popupLayer + 5

    // Below the purses in the corner, where the gain goes, and clear of the fighters' bars along the top of a fight.
    // `inHeader` raises it to the middle of a page's header, for a page that keeps figures of its own below the purses.
    Clip {
        property bool inHeader: false

        objectName: "displayGroup"
        anchors {
            right: inHeader ? undefined : parent.right
            rightMargin: Theme.margin
            horizontalCenter: inHeader ? parent.horizontalCenter : undefined
            top: parent.top
            topMargin: inHeader ? 20 : 170
        }
        width: 360
        height: 88
        motion: Clip.PopIn
        Panel { anchors.fill: parent }
        Stat { objectName: "gain"; anchors.centerIn: parent; size: Theme.buttonText; icon: "coin" }
    }
}
