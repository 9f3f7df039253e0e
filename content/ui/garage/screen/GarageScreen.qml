import QtQuick
import Clank

Page {
    id: garage

    readonly property int edge: 24
    readonly property int shelfHeight: 268

    component Group: Item { anchors.fill: parent; visible: false }
    // Code moves it along x and puts the cards in it.
    component CardRow: Item { x: parent.width / 2; y: parent.height - 134 }
    component Refusal: Prompt { accent: Theme.danger; confirmTerm: QT_TR_NOOP("OK") }
    // The arrow shows which way the row is in, after this button sorted it last.
    component SortButton: Button {
        width: 380
        height: Theme.touchSize
        textSize: Theme.bodyText

        Icon { objectName: "normalOrder"; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } size: 44; name: "down"; color: Theme.primary }
        Icon { objectName: "inverseOrder"; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } size: 44; name: "up"; color: Theme.primary }
    }
    component WeaponSlot: TileSlot {
        property bool isShoulder: false

        x: parent.width / 2 - (tileOnRight ? 0 : width)
        y: parent.height / 2 - 40 - (isShoulder ? height : 0)
        width: 490
        height: 260
    }
    component ChipCover: Well {
        property alias term: reason.term

        takesTouches: true
        color: Theme.well
        cut: Theme.cut

        Icon { x: 68; y: 24; size: 64; name: "lock"; color: Theme.disabledText }
        Label { id: reason; x: 12; y: 90; width: 176; height: 84; term: QT_TR_NOOP("Needs a better head"); wraps: true; size: Theme.smallText; color: Theme.disabledText }
    }

    objectName: "screenGroup"
    visible: false

    TouchArea { objectName: "background"; anchors.fill: parent }
    Rectangle { objectName: "blackBG"; anchors.fill: parent; visible: false; color: Qt.alpha(Theme.night, 0.15) }
    Header { titleTerm: QT_TR_NOOP("Garage") }
    RobotTotals { objectName: "totals"; x: (garage.width - width) / 2; y: 142 }
    Plate {
        objectName: "shelf"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: -4 }
        height: garage.shelfHeight + 4
        color: Qt.alpha(Theme.well, 0.88)
        borderWidth: 2
        borderColor: Theme.edge

        Label { objectName: "emptyRow"; anchors.centerIn: parent; term: QT_TR_NOOP("No spare parts of this kind."); color: Theme.mutedText }
    }
    Column {
        x: garage.edge
        y: 146
        spacing: 10

        GarageTab { objectName: "tabCore"; titleTerm: QT_TR_NOOP("Core"); picture: "Core/Medium" }
        GarageTab { objectName: "tabHead"; titleTerm: QT_TR_NOOP("Head"); picture: "Head/Medium" }
        GarageTab { objectName: "tabArm"; titleTerm: QT_TR_NOOP("Arms"); picture: "Arm/Medium" }
        GarageTab { objectName: "tabLeg"; titleTerm: QT_TR_NOOP("Legs"); picture: "Leg/Medium" }
        GarageTab { objectName: "tabWeapon"; titleTerm: QT_TR_NOOP("Weapons"); picture: "Weapon/Axe" }
        GarageTab { objectName: "tabChip"; titleTerm: QT_TR_NOOP("Chips"); picture: "Chip/LeftPunch" }
    }

    Group {
        objectName: "groupMain"

        Panel {
            objectName: "noCoreGlow"
            anchors.centerIn: parent
            width: 620
            height: 460
            borderColor: Theme.primary

            Clip {
                x: 200
                y: 20
                width: 220
                height: 220
                motion: Clip.Pulse
                duration: 1.2
                loops: true

                Picture { anchors.fill: parent; source: "pictures/parts/Core/Medium.png" }
            }
            Label { x: 30; y: 244; width: 560; height: 80; term: QT_TR_NOOP("Every robot starts with a core."); wraps: true }
            Button { objectName: "fitCore"; x: 110; y: 334; width: 400; term: QT_TR_NOOP("Fit a core"); kind: Button.Primary }
        }
        Item {
            objectName: "robotBar"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: garage.edge }
            width: 520
            height: 200
        }
        Column {
            anchors { left: parent.left; bottom: parent.bottom; margins: garage.edge }
            spacing: 14

            Button { objectName: "paint"; width: 400; visible: false; term: QT_TR_NOOP("Paint"); icon: "edit" }
            Button { objectName: "book"; width: 400; visible: false; term: QT_TR_NOOP("Collection"); icon: "star" }
        }
        Column {
            anchors { right: parent.right; bottom: parent.bottom; margins: garage.edge }
            spacing: 14

            Button { objectName: "overview"; width: 400; term: QT_TR_NOOP("Overview"); icon: "robot" }
            Button { objectName: "testRun"; width: 400; term: QT_TR_NOOP("Test run"); icon: "play"; kind: Button.Info }
        }
    }
    Group {
        objectName: "groupCore"

        BodySlot { objectName: "slotCore"; picture: "Core/Medium"; frameWidth: 1.2; frameBottom: 0.8; frameTop: 1.85 }
        CardRow { objectName: "rowCore" }
    }
    Group {
        objectName: "groupHead"

        BodySlot { objectName: "slotHead"; picture: "Head/Medium"; frameWidth: 0.95; frameBottom: 1.66; frameTop: 2.34 }
        CardRow { objectName: "rowHead" }
    }
    Group {
        objectName: "groupArm"

        BodySlot { objectName: "slotArm"; picture: "Arm/Medium"; frameWidth: 1.9; frameBottom: 0.8; frameTop: 1.85 }
        CardRow { objectName: "rowArm" }
    }
    Group {
        objectName: "groupLeg"

        BodySlot { objectName: "slotLeg"; picture: "Leg/Medium"; frameWidth: 1.3; frameBottom: 0.02; frameTop: 1 }
        CardRow { objectName: "rowLeg" }
    }
    Group {
        objectName: "groupWeapon"

        // The robot faces the player, so its right is on the left.
        WeaponSlot { objectName: "slotRShoulderWeapon"; isShoulder: true }
        WeaponSlot { objectName: "slotLShoulderWeapon"; isShoulder: true; tileOnRight: true }
        WeaponSlot { objectName: "slotRWeapon" }
        WeaponSlot { objectName: "slotLWeapon"; tileOnRight: true }
        CardRow { objectName: "rowWeapon" }
    }
    Group {
        objectName: "groupChip"

        // The first slot also takes what is dropped on the robot.
        TileSlot { id: chip1; objectName: "slotChip"; x: garage.width / 2 - 490; y: garage.height / 2 - 302; width: 780; height: 564; tileY: 0 }
        TileSlot { id: chip2; objectName: "slotChip2"; x: chip1.x; y: chip1.y + 192 }
        TileSlot { id: chip3; objectName: "slotChip3"; x: chip1.x; y: chip2.y + 192 }
        TouchArea {
            objectName: "chipCover1"
            anchors.fill: chip1

            ChipCover { width: chip2.width; height: chip2.height; term: QT_TR_NOOP("Needs a head") }
        }
        ChipCover { objectName: "chipCover2"; anchors.fill: chip2 }
        ChipCover { objectName: "chipCover3"; anchors.fill: chip3 }
        CardRow { objectName: "rowChip" }
    }

    PartSheet {
        id: side

        objectName: "sidePanel"
        x: garage.width - width - garage.edge
        y: 142
        height: 570
        visible: false
        takesTouches: true
        showsLevel: true

        IconButton { objectName: "partInfo"; x: 318; y: 62; icon: "info" }
        IconButton { objectName: "lock"; x: 318; y: 156; icon: "unlock" }
        IconButton { objectName: "unlock"; x: 318; y: 156; icon: "lock"; kind: Button.Primary }
        Item {
            objectName: "quickFuseButtons"
            x: 20
            y: 470

            Button { objectName: "quickFuse"; width: 380; height: Theme.touchSize; term: QT_TR_NOOP("Quick fuse"); icon: "up"; kind: Button.Info; textSize: Theme.bodyText }
        }
        Item {
            objectName: "fuseIndicator"
            anchors.fill: parent
            visible: false

            Plate { anchors.fill: parent; cut: Theme.cut; minorCut: 5; color: "transparent"; borderWidth: 5; borderColor: Theme.good }
            Title { x: 20; y: 468; width: 380; height: 42; term: QT_TR_NOOP("Drop here to fuse"); size: Theme.bodyText; color: Theme.good }
            Price { objectName: "fuseCost"; x: (side.width - width) / 2; y: 512; size: Theme.bodyText }
        }
    }
    Button {
        id: quickSell

        objectName: "quickSell"
        x: side.x + side.width - width
        y: garage.height - garage.shelfHeight - height - 6
        width: 230
        height: Theme.touchSize
        term: QT_TR_NOOP("Quick sell")
        textSize: Theme.smallText
    }
    Item {
        objectName: "sortGroup"
        x: side.x
        y: quickSell.y

        Button { objectName: "sort"; width: 180; height: Theme.touchSize; term: QT_TR_NOOP("Sort"); textSize: Theme.smallText }
        Panel {
            objectName: "sortPanel"
            y: -height - 6
            width: side.width
            height: 570
            visible: false
            takesTouches: true
            color: Theme.panel

            Column {
                anchors.centerIn: parent
                spacing: 3

                SortButton { objectName: "byType"; term: QT_TR_NOOP("Type"); icon: "wrench" }
                SortButton { objectName: "byStars"; term: QT_TR_NOOP("Quality"); icon: "star" }
                SortButton { objectName: "byLevel"; term: QT_TR_NOOP("Level"); icon: "up" }
                SortButton { objectName: "byAttack"; term: QT_TR_NOOP("Attack"); icon: "attack" }
                SortButton { objectName: "byHP"; term: QT_TR_NOOP("HP"); icon: "health" }
                SortButton { objectName: "byEnergy"; term: QT_TR_NOOP("Energy"); icon: "energy" }
            }
        }
    }
    Panel {
        objectName: "salvage"
        x: garage.edge - 4
        y: 472
        width: 308
        height: 328
        visible: false
        takesTouches: true
        color: Theme.panel
        borderWidth: 4
        borderColor: Theme.danger

        Plate { objectName: "highlight"; anchors.fill: parent; visible: false; cut: Theme.cut; minorCut: 5; color: Qt.alpha(Theme.danger, 0.4) }
        Icon { x: 94; y: 40; size: 120; name: "trash"; color: Theme.danger }
        Title { x: 20; y: 176; width: 268; height: 50; term: QT_TR_NOOP("Salvage"); size: Theme.buttonText }
        Price { objectName: "price"; anchors.horizontalCenter: parent.horizontalCenter; y: 240; size: Theme.bodyText }
    }

    SelectionPanel {
        objectName: "quickSellScreen"
        visible: false
        anchors { fill: parent; bottomMargin: garage.shelfHeight }
        titleTerm: QT_TR_NOOP("Quick sell")
        hintTerm: QT_TR_NOOP("Tap the parts below that you want to sell. Locked parts are safe.")
        confirmTerm: QT_TR_NOOP("Sell")
    }
    SelectionPanel {
        objectName: "quickFuseScreen"
        visible: false
        anchors { fill: parent; bottomMargin: garage.shelfHeight }
        titleTerm: QT_TR_NOOP("Quick fuse")
        hintTerm: QT_TR_NOOP("Tap the parts below that you want to use up to level this one.")
        confirmTerm: QT_TR_NOOP("Fuse")
        asideWidth: 440

        PartSheet { objectName: "quickFuseTarget"; showsLevel: true }
    }
    PartUI_Button { objectName: "draggedCard"; visible: false; scale: 0.7; opacity: 0.92 }

    Refusal { objectName: "noCoreScreen"; icon: "robot"; titleTerm: QT_TR_NOOP("Core needed"); messageTerm: QT_TR_NOOP("Fit a core first. Every other part is mounted on it.") }
    Refusal { objectName: "noArmScreen"; icon: "wrench"; titleTerm: QT_TR_NOOP("Arms needed"); messageTerm: QT_TR_NOOP("Fit arms first. They carry the weapons.") }
    Refusal { objectName: "noHeadScreen"; icon: "chip"; titleTerm: QT_TR_NOOP("Head needed"); messageTerm: QT_TR_NOOP("Fit a head first. It holds the chips.") }
    Refusal { objectName: "wrongPartScreen"; icon: "warning"; titleTerm: QT_TR_NOOP("Wrong mount"); messageTerm: QT_TR_NOOP("This weapon does not fit there.") }
    Refusal { objectName: "noEnergyScreen"; icon: "energy"; titleTerm: QT_TR_NOOP("Not enough energy"); messageTerm: QT_TR_NOOP("The core cannot power this part. Take something off, or fit a stronger core.") }
    Prompt {
        objectName: "dismantleCoreScreen"
        icon: "warning"
        titleTerm: QT_TR_NOOP("Remove the core?")
        messageTerm: QT_TR_NOOP("Every part comes off the robot and goes back to your inventory.")
        cancelTerm: QT_TR_NOOP("Cancel")
        confirmTerm: QT_TR_NOOP("Remove")
        confirmKind: Button.Danger
    }
    Prompt {
        objectName: "fusionTutorial"
        icon: "up"
        titleTerm: QT_TR_NOOP("Fuse your spares")
        messageTerm: QT_TR_NOOP("Tap a part, then drag a spare onto its panel to level it up. The spare is used up.")
        confirmTerm: QT_TR_NOOP("OK")
    }
    Popup {
        objectName: "fuseWithGemScreen"
        visible: false
        titleTerm: QT_TR_NOOP("Not enough coins")
        panelHeight: 560

        Label { width: parent.width; height: 90; term: QT_TR_NOOP("You are short of coins for this fuse. Pay in gems instead?"); wraps: true }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            spacing: Theme.margin

            Price { objectName: "coinRequired"; color: Theme.danger }
            Icon { name: "right"; color: Theme.mutedText }
            Price { objectName: "gemRequired"; currency: Price.Gems }
        }
        Button { objectName: "payGems"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } term: QT_TR_NOOP("Fuse"); kind: Button.Primary }
    }
}
