import QtQuick
import Clank

// A gain of coins, gems or points.
Page {
    screenLayer: Theme.noticeLayer

    Clip {
        objectName: "displayGroup"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        width: 360
        height: 88
        motion: Clip.PopIn
        Panel { anchors.fill: parent }
        Stat { objectName: "gain"; anchors.centerIn: parent; size: Theme.buttonText; icon: "coin" }
    }
}
