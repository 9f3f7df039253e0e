import QtQuick
import Clank

// The card of one part.
Item {
    id: root

    component Mark: Plate {
        property alias icon: symbol.name

        anchors.fill: parent
        visible: false
        cut: Theme.cut
        minorCut: 5
        color: Qt.alpha(borderColor, 0.35)
        borderWidth: 6

        Icon { id: symbol; x: 176; y: 128; size: 72 }
    }

    width: 260
    height: 244

    Well {
        objectName: "emptyPart"
        anchors.fill: parent
        visible: false
        cut: Theme.cut

        Label { anchors { fill: parent; margins: Theme.gap } term: QT_TR_NOOP("Empty"); color: Theme.disabledText }
    }
    Panel {
        objectName: "card"
        anchors.fill: parent
        color: Theme.raised
        shade: 0.55
        glow: 10

        RarityGlow { x: 20; width: 220; height: 200 }
        Picture { objectName: "picture"; x: 40; y: 10; width: 180; height: 168 }
        Picture { objectName: "damageType"; x: 14; y: 16; width: 40; height: 40 }
        Picture { objectName: "element"; x: 14; y: 60; width: 40; height: 40 }
        Well {
            readonly property Item label: caption

            objectName: "name"
            x: 24
            y: 136
            width: 212
            height: 34

            Label { id: caption; anchors { fill: parent; leftMargin: 8; rightMargin: 8 } size: Theme.smallText; bold: true }
        }
        StarUI { objectName: "stars"; x: (root.width - width) / 2; y: 170; size: 30 }
        TuneBadge { x: root.width - width - 8; y: 8 }
        Label { x: 10; y: 204; width: 46; height: 32; term: QT_TR_NOOP("Lv"); size: Theme.smallText; color: Theme.mutedText }
        Label { objectName: "level"; x: 56; y: 204; width: 58; height: 32; size: Theme.smallText; bold: true }
        ProgressBar { objectName: "expBar"; x: 116; y: 212; width: 120; height: 18 }
        Badge { objectName: "newPart"; x: root.width - width - 8; y: 54; height: 36; term: QT_TR_NOOP("New") }
        Clip {
            objectName: "lockImage"
            x: 12
            y: 96
            width: 44
            height: 44
            visible: false
            motion: Clip.PopIn

            Icon { size: 44; name: "lock"; color: Theme.primary }
        }
        Mark { objectName: "sellMark"; icon: "coin"; borderColor: Theme.coin }
        Mark { objectName: "fuseMark"; icon: "tick"; borderColor: Theme.info }
    }
}
