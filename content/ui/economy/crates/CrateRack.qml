import QtQuick
import Clank

// The main menu's four crate slots, the instant-crate badge with the trial's countdown, and the hint for an empty rack.
Item {
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: slots

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 12

        CrateSlot { objectName: "slot0" }
        CrateSlot { objectName: "slot1" }
        CrateSlot { objectName: "slot2" }
        CrateSlot { objectName: "slot3" }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors { left: slots.left; bottom: slots.top; bottomMargin: 12 }
        spacing: 12

        Badge {
            objectName: "instantCrate"
            height: 48
            visible: false
            color: Theme.legendary
            textColor: Theme.darkText
            term: QT_TR_NOOP("Instant open")
        }
        Plate {
            objectName: "trialBar"
            width: 220
            height: 48
            visible: false
            cut: 10
            color: Theme.night
            borderWidth: 1.5
            borderColor: Theme.legendary

            Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 32; name: "clock"; color: Theme.legendary }
            Label {
                objectName: "trialTime"
                anchors { fill: parent; leftMargin: 50; rightMargin: 10 }
                size: Theme.smallText
                bold: true
            }
        }
    }
    Clip {
        objectName: "emptyHint"
        anchors { horizontalCenter: slots.horizontalCenter; bottom: slots.top; bottomMargin: 12 }
        width: hint.width
        height: 56
        visible: false
        motion: Clip.Pulse
        duration: 1.2
        amount: 0.5
        loops: true

        Badge {
            id: hint

            height: 56
            color: Theme.primary
            textColor: Theme.darkText
            term: QT_TR_NOOP("Win quick fights to earn crates")
        }
    }
}
