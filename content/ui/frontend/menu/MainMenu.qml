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

    // The pilot
    Panel {
        id: pilot

        x: Theme.margin
        y: Theme.gap
        width: 560
        height: 128

        Well {
            id: tierPlate

            x: 12
            y: 12
            width: 112
            height: 104
            borderColor: Theme.primary

            Title { y: 6; width: parent.width; term: "Tier"; size: Theme.smallText; color: Theme.mutedText }
            Title { objectName: "tier"; y: 34; width: parent.width; size: 58; color: Theme.primary }
        }
        Label {
            objectName: "pilotName"
            anchors { left: tierPlate.right; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 16 }
            size: Theme.buttonText
            bold: true
        }
        StarUI {
            objectName: "stars"
            anchors { left: tierPlate.right; right: parent.right; bottom: parent.bottom; margins: 18 }
            size: 38
        }
        Stat {
            objectName: "mastery"
            anchors { right: parent.right; bottom: parent.bottom; margins: 16; rightMargin: 28 }
            icon: "crown"
            iconColor: Theme.legendary
        }
    }
    Row {
        anchors { left: pilot.left; top: pilot.bottom; topMargin: Theme.gap }
        spacing: Theme.gap

        IconButton { objectName: "settings"; icon: "settings"; visible: false }
        IconButton { objectName: "globalStar"; icon: "globe"; visible: false }
        IconButton { objectName: "newsletter"; icon: "mail"; visible: false }
        IconButton { objectName: "developer"; icon: "info"; visible: false }
        IconButton { objectName: "achievements"; icon: "trophy"; visible: false }
        IconButton { objectName: "friends"; icon: "friends"; visible: false }
        Button { objectName: "event"; width: 260; height: Theme.touchSize; term: "Event"; icon: "star"; kind: Button.Info }
        Button {
            objectName: "shop"
            width: 260
            height: Theme.touchSize
            visible: false
            term: "Shop"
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

        MenuEntry {
            objectName: "switchMode"
            emblem: "refresh"
            titleTerm: menu.underground ? "Main league" : "Underground"
            hintTerm: menu.underground ? "Back to the surface" : "No rules down here"
        }
        MenuEntry {
            objectName: "pilotSkills"
            emblem: "pilot"
            titleTerm: "Pilot skills"
            hintTerm: "Spend your skill points"

            Badge { objectName: "skillPoints"; x: parent.width - width + 10; y: -10; visible: false; text: "!" }
        }
        MenuEntry { objectName: "testingGround"; emblem: "shield"; titleTerm: "Testing ground"; hintTerm: "Try out your build" }
        MenuEntry {
            objectName: "garage"
            height: 168
            kind: Button.Info
            emblem: "wrench"
            titleTerm: "Garage"
            titleSize: Theme.titleText
            hintTerm: "Build your robot"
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

                Title { width: parent.width; term: "League rank"; size: Theme.bodyText; align: Text.AlignLeft }
                Label { width: parent.width; term: "Season ends in"; size: Theme.smallText; color: Theme.mutedText; align: Text.AlignLeft }
                Stat { objectName: "leagueTimer"; icon: "clock"; iconColor: Theme.info; size: Theme.smallText }
            }
        }
        MenuEntry {
            objectName: "league"
            width: fight.width
            height: 220
            kind: Button.Primary
            emblem: "crown"
            titleTerm: "League"
            titleSize: 80
            hintTerm: "Fight for your rank"
        }
        MenuEntry { objectName: "tagTeam"; width: fight.width; emblem: "friends"; titleTerm: "Tag team"; hintTerm: "Two against two" }
        MenuEntry { objectName: "championship"; width: fight.width; emblem: "crown"; titleTerm: "Championship"; hintTerm: "Climb the tiers" }
        MenuEntry {
            objectName: "bossFight"
            width: fight.width
            visible: false
            kind: Button.Danger
            emblem: "warning"
            titleTerm: "Boss fight"
            hintTerm: "A boss has called you out"
        }
        MenuEntry { objectName: "tournament"; width: fight.width; emblem: "trophy"; titleTerm: "Tournament"; hintTerm: "How far can you get?" }
        FightClubEntry { objectName: "fightClubEntry"; width: fight.width; visible: false }
        MenuEntry {
            id: fight

            objectName: "fight"
            width: 520
            height: 220
            kind: Button.Primary
            emblem: "attack"
            titleTerm: "Fight!"
            titleSize: 92
            hintTerm: "A quick one-on-one"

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
