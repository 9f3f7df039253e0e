import QtQuick
import Clank

Page {
    id: menu

    property bool underground: false

    objectName: "screenGroup"

    component Shade: Rectangle { width: parent.width; height: 260 }

    Shade {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.dim }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Shade {
        anchors.bottom: parent.bottom
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.dim }
        }
    }

    // The pilot, in the corner where a reader begins
    Panel {
        id: pilot

        x: Theme.mirrored ? menu.width - Theme.margin - width : Theme.margin
        y: Theme.gap
        width: 560
        height: 128

        Well {
            id: tierPlate

            x: Theme.mirrored ? parent.width - 12 - width : 12
            y: 12
            width: 112
            height: 104
            borderColor: Theme.primary

            Title { y: 6; width: parent.width; term: QT_TR_NOOP("Tier"); size: Theme.smallText; color: Theme.mutedText }
            Title { objectName: "tier"; y: 34; width: parent.width; size: 58; color: Theme.primary }
        }
        Label {
            objectName: "pilotName"
            anchors {
                left: Theme.mirrored ? parent.left : tierPlate.right
                right: Theme.mirrored ? tierPlate.left : parent.right
                top: parent.top
                margins: Theme.gap
                topMargin: 16
            }
            size: Theme.buttonText
            bold: true
        }
        StarUI {
            objectName: "stars"
            anchors {
                left: Theme.mirrored ? parent.left : tierPlate.right
                right: Theme.mirrored ? tierPlate.left : parent.right
                bottom: parent.bottom
                margins: 18
            }
            size: 38
        }
        Stat {
            objectName: "mastery"
            anchors {
                left: Theme.mirrored ? parent.left : undefined
                right: Theme.mirrored ? undefined : parent.right
                bottom: parent.bottom
                margins: 16
                leftMargin: 28
                rightMargin: 28
            }
            icon: "crown"
            iconColor: Theme.legendary
        }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors {
            left: Theme.mirrored ? undefined : pilot.left
            right: Theme.mirrored ? pilot.right : undefined
            top: pilot.bottom
            topMargin: Theme.gap
        }
        spacing: Theme.gap

        IconButton { objectName: "settings"; icon: "settings"; visible: false }
        IconButton { objectName: "globalStar"; icon: "globe"; visible: false }
        IconButton { objectName: "newsletter"; icon: "mail"; visible: false }
        IconButton { objectName: "developer"; icon: "info"; visible: false }
        IconButton { objectName: "achievements"; icon: "trophy"; visible: false }
        IconButton { objectName: "friends"; icon: "friends"; visible: false }
        Button { objectName: "event"; width: 260; height: Theme.touchSize; term: QT_TR_NOOP("Event"); icon: "star"; kind: Button.Info }
        Button {
            objectName: "shop"
            width: 260
            height: Theme.touchSize
            visible: false
            term: QT_TR_NOOP("Shop")
            icon: "shop"
            kind: Button.Primary

            Badge { objectName: "shopMarker"; x: parent.width - width + 10; y: -10; visible: false; text: "!" }
        }
    }

    // The robot
    Panel {
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 520
        height: 128

        Title { objectName: "robotName"; x: Theme.gap; y: 12; width: parent.width - 2 * x; size: Theme.buttonText }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { bottom: parent.bottom; bottomMargin: 18; horizontalCenter: parent.horizontalCenter }
            spacing: 56

            Stat { objectName: "health"; icon: "health"; iconColor: Theme.good }
            Stat { objectName: "attack"; icon: "attack"; iconColor: Theme.primary }
        }
    }

    Item {
        objectName: "crateRack"
        // Between the two columns of entries, clear of the arrow that points new players at the fight.
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -78 }
        width: 716
        height: 280
    }

    Column {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        // The underground's raid on its giant, offered once the underground is open.
        MenuEntry {
            objectName: "bossRaid"
            visible: false
            kind: Button.Danger
            emblem: "robot"
            titleTerm: QT_TR_NOOP("Boss raid")
            hintTerm: QT_TR_NOOP("Three against a giant")
        }
        MenuEntry {
            objectName: "switchMode"
            emblem: "refresh"
            titleTerm: menu.underground ? QT_TR_NOOP("Main league") : QT_TR_NOOP("Underground")
            hintTerm: menu.underground ? QT_TR_NOOP("Back to the surface") : QT_TR_NOOP("No rules down here")
        }
        MenuEntry {
            objectName: "pilotSkills"
            emblem: "pilot"
            titleTerm: QT_TR_NOOP("Pilot skills")
            hintTerm: QT_TR_NOOP("Spend your skill points")

            Badge { objectName: "skillPoints"; x: parent.width - width + 10; y: -10; visible: false; text: "!" }
        }
        MenuEntry { objectName: "testingGround"; emblem: "shield"; titleTerm: QT_TR_NOOP("Testing ground"); hintTerm: QT_TR_NOOP("Try out your build") }
        MenuEntry {
            objectName: "garage"
            height: 168
            kind: Button.Info
            emblem: "wrench"
            titleTerm: QT_TR_NOOP("Garage")
            titleSize: Theme.titleText
            hintTerm: QT_TR_NOOP("Build your robot")
        }
    }
    Column {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        // The underground's league: the player's rank over the way in.
        Panel {
            objectName: "ugRankPanel"
            width: fight.width
            height: 330
            visible: false
            cut: 30

            Item { objectName: "ugRankSlot"; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 240; height: 264 }
            Column {
                anchors { left: parent.left; right: parent.right; leftMargin: 258; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 8

                Title { width: parent.width; term: QT_TR_NOOP("League rank"); size: Theme.bodyText; align: Text.AlignLeft }
                Label { width: parent.width; term: QT_TR_NOOP("Season ends in"); size: Theme.smallText; color: Theme.mutedText; align: Text.AlignLeft }
                Stat { objectName: "leagueTimer"; icon: "clock"; iconColor: Theme.info; size: Theme.smallText }
            }
        }
        MenuEntry {
            objectName: "league"
            width: fight.width
            height: 220
            kind: Button.Primary
            emblem: "crown"
            titleTerm: QT_TR_NOOP("League")
            titleSize: 80
            hintTerm: QT_TR_NOOP("Fight for your rank")
        }
        MenuEntry { objectName: "tagTeam"; width: fight.width; emblem: "friends"; titleTerm: QT_TR_NOOP("Tag team"); hintTerm: QT_TR_NOOP("Two against two") }
        MenuEntry { objectName: "championship"; width: fight.width; emblem: "crown"; titleTerm: QT_TR_NOOP("Championship"); hintTerm: QT_TR_NOOP("Climb the tiers") }
        MenuEntry {
            objectName: "bossFight"
            width: fight.width
            visible: false
            kind: Button.Danger
            emblem: "warning"
            titleTerm: QT_TR_NOOP("Boss fight")
            hintTerm: QT_TR_NOOP("A boss has called you out")
        }
        MenuEntry { objectName: "tournament"; width: fight.width; emblem: "trophy"; titleTerm: QT_TR_NOOP("Tournament"); hintTerm: QT_TR_NOOP("How far can you get?") }
        FightClubEntry { objectName: "fightClubEntry"; width: fight.width; visible: false }
        MenuEntry {
            id: fight

            objectName: "fight"
            width: 520
            height: 220
            kind: Button.Primary
            emblem: "attack"
            titleTerm: QT_TR_NOOP("Fight!")
            titleSize: 92
            hintTerm: QT_TR_NOOP("A quick one-on-one")

            Clip {
                objectName: "beginnerArrow"
                anchors { right: parent.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                width: 96
                height: 96
                visible: false
                motion: Clip.Pulse
                duration: 0.9
                amount: 2
                loops: true

                Icon { size: parent.width; name: "right"; color: Theme.primary }
            }
        }
    }
}
