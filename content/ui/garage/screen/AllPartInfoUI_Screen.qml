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

        Place { objectName: "Head"; term: "Head" }
        Place { objectName: "Core"; term: "Core" }
        Place { objectName: "RShoulderWeapon"; term: "Right Shoulder" }
        Place { objectName: "LShoulderWeapon"; term: "Left Shoulder" }
        Place { objectName: "Chip"; term: "Chip 1" }
        Place { objectName: "Chip2"; term: "Chip 2" }
        Place { objectName: "Arm"; term: "Arms" }
        Place { objectName: "Leg"; term: "Legs" }
        Place { objectName: "RWeapon"; term: "Right Hand" }
        Place { objectName: "LWeapon"; term: "Left Hand" }
        Place { objectName: "Chip3"; term: "Chip 3" }
    }
}
