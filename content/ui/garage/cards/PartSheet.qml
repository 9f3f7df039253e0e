import QtQuick
import Clank

// All the numbers of one part.
Panel {
    id: sheet

    // For a part that the player owns.
    property bool showsLevel: false

    component Value: Item {
        property alias icon: symbol.name
        property alias iconColor: symbol.color
        property alias term: caption.term
        readonly property Item label: amount

        width: 380
        height: 44

        Icon { id: symbol; y: 4; size: 36 }
        Label { id: caption; x: 46; width: 120; height: 44; align: Text.AlignLeft; size: Theme.smallText; color: Theme.mutedText }
        Label { objectName: "gain"; x: 160; width: 96; height: 44; visible: false; horizontalAlignment: Text.AlignRight; size: Theme.smallText; bold: true; color: Theme.good }
        Label { id: amount; x: 260; width: 120; height: 44; horizontalAlignment: Text.AlignRight; bold: true }
    }

    width: 420
    height: showsLevel ? 472 : 432

    Title { objectName: "name"; x: 24; y: 10; width: sheet.width - 48; height: 48; size: Theme.bodyText }
    RarityGlow { x: 90; y: 40; width: 240; height: 230 }
    Picture { objectName: "picture"; x: 112; y: 58; width: 196; height: 190 }
    Picture { objectName: "damageType"; x: 30; y: 76; width: 56; height: 56 }
    Picture { objectName: "element"; x: 30; y: 144; width: 56; height: 56 }
    StarUI { objectName: "stars"; x: (sheet.width - width) / 2; y: 248; size: 34 }
    TuneBadge { x: (sheet.width - width) / 2; y: 286 }
    Column {
        objectName: "values"
        x: 20
        y: 328

        Value { objectName: "hp"; term: QT_TR_NOOP("HP"); icon: "health"; iconColor: Theme.good }
        Value { objectName: "damage"; term: QT_TR_NOOP("Attack"); icon: "attack"; iconColor: Theme.primary }
        Value { objectName: "shield"; term: QT_TR_NOOP("Shield"); icon: "shield"; iconColor: Theme.rare }
        Value { objectName: "energy"; term: QT_TR_NOOP("Energy"); icon: "energy"; iconColor: Theme.info }
        Value { objectName: "chipSlots"; term: QT_TR_NOOP("Chip slots"); icon: "chip"; iconColor: Theme.ultimate }
    }
    Item {
        objectName: "levelBlock"
        x: 20
        y: 420
        visible: sheet.showsLevel

        Label { width: 40; height: 40; term: QT_TR_NOOP("Lv"); size: Theme.smallText; color: Theme.mutedText }
        Label { objectName: "level"; x: 42; width: 70; height: 40; bold: true }
        ProgressBar { objectName: "expPreview"; x: 120; y: 7; width: 260; height: 26; value: 0; barColor: Theme.good }
        ProgressBar { objectName: "expBar"; x: 120; y: 7; width: 260; height: 26 }
        Label { objectName: "levelGain"; x: 120; width: 260; height: 40; visible: false; bold: true; outlined: true }
    }
}
