import QtQuick
import Clank

// The robot's five totals in a strip.
Panel {
    component Total: Item {
        property alias icon: symbol.name
        property alias iconColor: symbol.color
        property alias term: caption.term

        width: 194
        height: 84

        Icon { id: symbol; y: 20; size: 44 }
        Label { id: caption; x: 52; y: 2; width: 136; height: 34; align: Text.AlignLeft; size: Theme.smallText; color: Theme.mutedText }
    }
    component Amount: Label {
        x: 52
        y: 36
        width: 136
        height: 40
        horizontalAlignment: Text.AlignLeft
        bold: true
    }

    width: 1080
    height: 84

    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        x: 22

        Total { term: QT_TR_NOOP("HP"); icon: "health"; iconColor: Theme.good; Amount { objectName: "totalHP" } }
        Total { term: QT_TR_NOOP("Attack"); icon: "attack"; iconColor: Theme.primary; Amount { objectName: "totalAttack" } }
        Total {
            width: 220
            term: QT_TR_NOOP("Energy left")
            icon: "energy"
            iconColor: Theme.info

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                x: 52
                y: 36
                spacing: 4

                Label { objectName: "totalEnergy"; height: 40; bold: true }
                Label { height: 40; text: "/"; color: Theme.mutedText }
                Label { objectName: "totalEnergyMax"; height: 40; bold: true }
            }
        }
        Total { width: 166; term: QT_TR_NOOP("Weight"); icon: "weight"; Amount { objectName: "totalWeight"; width: 100 } }
        Total { width: 274; term: QT_TR_NOOP("Speed"); icon: "speed"; Amount { objectName: "totalSpeed"; width: 216 } }
    }
}
