import QtQuick
import Clank

// One tier on the championship's road, with the weapon that a promotion out of it unlocks.
Item {
    width: 480
    height: 500

    Clip {
        objectName: "opening"
        anchors.fill: parent
        motion: Clip.Punch
        duration: 0.6
        amount: 0.15
        playsWhenShown: false

        // The player's own tier stands out by its frame as well as by the arrow.
        Panel { anchors.fill: parent; borderWidth: arrow.visible ? 4 : 2; borderColor: arrow.visible ? Theme.primary : Theme.edge }
        Title { y: 30; width: parent.width; height: 40; term: QT_TR_NOOP("Tier"); size: Theme.smallText; color: Theme.mutedText }
        Title { objectName: "rank"; y: 60; width: parent.width; height: 110; size: 96; color: Theme.primary }
        StarUI { objectName: "stars"; anchors.horizontalCenter: parent.horizontalCenter; y: 170; size: 40 }
        Icon { objectName: "lock"; anchors.horizontalCenter: parent.horizontalCenter; y: 204; name: "lock"; size: 56; color: Theme.mutedText }
        Icon { objectName: "unlocked"; anchors.horizontalCenter: parent.horizontalCenter; y: 204; name: "tick"; size: 56; color: Theme.good }
        Well {
            id: weapon

            property bool unlocked: false

            objectName: "weapon"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 210
            color: Qt.alpha(Theme.raised, 0.6)

            Title { y: 10; width: parent.width; height: 36; term: QT_TR_NOOP("Unlocks"); size: Theme.smallText; color: Theme.mutedText }
            Picture {
                objectName: "picture"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 150
                height: 150
                color: weapon.unlocked ? "white" : "black"
            }
        }
        // In place of a weapon, on the tiers at the top that unlock none.
        Well {
            objectName: "topNote"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 210
            color: Qt.alpha(Theme.raised, 0.6)
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 16; name: "crown"; size: 80; color: Theme.legendary }
            Label {
                objectName: "note"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                height: 90
                size: Theme.smallText
                color: Theme.mutedText
                wraps: true
            }
        }
    }
    Clip {
        id: arrow

        objectName: "arrow"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -12 }
        width: 84
        height: 84
        visible: false
        motion: Clip.Bob
        duration: 1
        amount: 14
        loops: true

        Icon { size: parent.width; name: "down"; color: Theme.primary }
    }
}
