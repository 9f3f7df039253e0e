import QtQuick
import Clank

// All that lies over a fight. The level hides what its type of fight has no use for.
Page {
    id: display
    readonly property real statusY: 28

    TouchArea { objectName: "tapCatcher"; anchors.fill: parent }

    Item {
        objectName: "normalStats"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: display.statusY }
        FighterStatus { objectName: "player" }
        FighterStatus { objectName: "enemy"; anchors.right: parent.right; mirrored: true; ownerTerm: QT_TR_NOOP("Rival") }
    }
    Item {
        objectName: "tagStats"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: display.statusY }
        FighterStatus { objectName: "player"; compact: true }
        FighterStatus { objectName: "playerPartner"; y: 110; width: 600; compact: true; ownerTerm: QT_TR_NOOP("Partner") }
        FighterStatus { objectName: "enemy"; anchors.right: parent.right; mirrored: true; compact: true; ownerTerm: QT_TR_NOOP("Rival") }
        FighterStatus { objectName: "enemyPartner"; anchors.right: parent.right; y: 110; width: 600; mirrored: true; compact: true; ownerTerm: QT_TR_NOOP("Rival") }
    }

    Clip {
        objectName: "tapToStart"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 152 }
        width: 540
        height: 72
        motion: Clip.Pulse
        loops: true
        Plate { anchors.fill: parent; slant: 20; color: Theme.primary; shade: 0.2; glow: 20; glowColor: Theme.shadow }
        Title { anchors { fill: parent; leftMargin: 40; rightMargin: 40 } term: QT_TR_NOOP("Tap to start"); size: Theme.titleText; color: Theme.darkText }
    }

    // While the fight waits for the player to send in the next robot.
    Clip {
        objectName: "pickNextRobot"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: slots.top; bottomMargin: 96 }
        width: 760
        height: 72
        visible: false
        motion: Clip.Pulse
        loops: true
        Plate { anchors.fill: parent; slant: 20; color: Theme.primary; shade: 0.2; glow: 20; glowColor: Theme.shadow }
        Title { anchors { fill: parent; leftMargin: 40; rightMargin: 40 } term: QT_TR_NOOP("Tap a robot to send it in"); size: Theme.titleText; color: Theme.darkText }
    }

    Row {
        id: slots
        objectName: "slots"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        spacing: 28
        RobotSlot { objectName: "slot1"; number: 1 }
        RobotSlot { objectName: "slot2"; number: 2 }
        RobotSlot { objectName: "slot3"; number: 3 }
    }

    Item {
        objectName: "boostButtons"
        anchors { fill: parent; margins: Theme.margin }
        visible: false
        Row {
            anchors { left: parent.left; bottom: parent.bottom }
            spacing: Theme.gap
            FightButton { objectName: "boostLeft"; icon: "left"; keyName: "A" }
            FightButton { objectName: "boostRight"; icon: "right"; keyName: "D" }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap
            FightButton {
                objectName: "switchChip"
                icon: "chip"
                keyName: "S"
                paint: Theme.primary
                Label { objectName: "chipNumber"; x: 126; y: 6; width: 34; text: "1"; bold: true }
            }
            FightButton { objectName: "attack"; icon: "attack"; keyName: qsTr("Space"); paint: Theme.primary }
            FightButton { objectName: "boostUp"; icon: "up"; keyName: "W" }
        }
    }

    Button {
        objectName: "exit"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: display.statusY }
        width: 280
        visible: false
        icon: "back"
        term: QT_TR_NOOP("Leave")
    }
}
