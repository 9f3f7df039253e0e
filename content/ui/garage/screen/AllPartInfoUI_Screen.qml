import QtQuick
import Clank

Popup {
    // Code puts a card in it.
    component Place: Item {
        property alias term: caption.term

        width: 260
        height: 244

        Label { id: caption; y: -38; width: 260; height: 34; size: Theme.smallText; color: Theme.mutedText }
    }

    objectName: "screenGroup"
    panelWidth: 1740
    panelHeight: 900

    RobotTotals { anchors.right: parent.right; y: -10 }
    Stat { objectName: "pilotName"; y: 8; icon: "pilot"; size: Theme.buttonText }
    Grid {
        y: 140
        columns: 6
        columnSpacing: Theme.gap
        rowSpacing: 64

        Place { objectName: "Head"; term: QT_TR_NOOP("Head") }
        Place { objectName: "Core"; term: QT_TR_NOOP("Core") }
        Place { objectName: "RShoulderWeapon"; term: QT_TR_NOOP("Right Shoulder") }
        Place { objectName: "LShoulderWeapon"; term: QT_TR_NOOP("Left Shoulder") }
        Place { objectName: "Chip"; term: QT_TR_NOOP("Chip 1") }
        Place { objectName: "Chip2"; term: QT_TR_NOOP("Chip 2") }
        Place { objectName: "Arm"; term: QT_TR_NOOP("Arms") }
        Place { objectName: "Leg"; term: QT_TR_NOOP("Legs") }
        Place { objectName: "RWeapon"; term: QT_TR_NOOP("Right Hand") }
        Place { objectName: "LWeapon"; term: QT_TR_NOOP("Left Hand") }
        Place { objectName: "Chip3"; term: QT_TR_NOOP("Chip 3") }
    }
}
