import QtQuick
import Clank

// A season's reward: one or two crates, and the gold and gems that come with the last.
Item {
    width: 440
    height: 250

    Item {
        id: crates

        width: parent.width
        height: 170

        Picture { objectName: "crate"; anchors.centerIn: parent; width: 170; height: 170 }
        Picture { objectName: "crateA"; anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -95 } width: 160; height: 160 }
        Picture { objectName: "crateB"; anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 95 } width: 160; height: 160 }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors { horizontalCenter: parent.horizontalCenter; top: crates.bottom; topMargin: 12 }
        spacing: 40

        Stat { objectName: "gold"; icon: "coin"; iconColor: Theme.coin; size: Theme.bodyText }
        Stat { objectName: "gems"; icon: "gem"; iconColor: Theme.gem; size: Theme.bodyText }
    }
}
