import QtQuick
import Clank

// The end of an underground league fight: the verdict, the rank with the star just won or lost, the league gold of a
// win, and the way back; or of a title match: the verdict, and a won belt with its reward. It keeps to the sides, clear of the middle where the winner poses.
Page {
    screenLayer: Theme.popupLayer

    component Verdict: Clip {
        property alias winName: win.objectName
        property alias loseName: lose.objectName

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        width: 900
        height: 150
        motion: Clip.Stamp

        Plate {
            anchors.fill: parent
            slant: 40
            color: Qt.alpha(Theme.night, 0.85)
            borderWidth: 4
            borderColor: lose.visible ? Theme.danger : Theme.primary
            glow: 30
            glowColor: Qt.alpha(lose.visible ? Theme.danger : Theme.primary, 0.5)
        }
        Title { id: win; anchors { fill: parent; leftMargin: 60; rightMargin: 60 } term: QT_TR_NOOP("Victory"); size: Theme.bannerText; color: Theme.primary }
        Title {
            id: lose

            anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
            visible: false
            term: QT_TR_NOOP("Defeat")
            size: Theme.bannerText
            color: Theme.danger
        }
    }

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        Verdict { id: verdict; winName: "winText"; loseName: "loseText" }
        Panel {
            id: rankPanel

            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            width: 440
            height: 520
            cut: 30

            Title { x: Theme.gap; y: 18; width: parent.width - 2 * x; height: 56; term: QT_TR_NOOP("League rank"); size: Theme.bodyText; color: Theme.mutedText }
            Item { objectName: "rankSlot"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } width: 300; height: 330 }
        }
        Panel {
            objectName: "winButtons"
            anchors { left: rankPanel.right; bottom: parent.bottom; margins: Theme.margin }
            width: 420
            height: 170
            visible: false
            cut: 26

            Title { x: Theme.gap; y: 14; width: parent.width - 2 * x; height: 50; term: QT_TR_NOOP("League gold"); size: Theme.smallText; color: Theme.mutedText }
            Stat { objectName: "winGold"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 } icon: "coin"; iconColor: Theme.coin; size: Theme.titleText }
        }
        Panel {
            objectName: "loseButtons"
            anchors { left: rankPanel.right; bottom: parent.bottom; margins: Theme.margin }
            width: 420
            height: 170
            visible: false
            cut: 26

            Label { anchors { fill: parent; margins: Theme.gap } term: QT_TR_NOOP("Win the next one to climb again"); size: Theme.bodyText; color: Theme.mutedText; wraps: true }
        }
        Clip {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 420
            height: 120
            motion: Clip.PopIn

            Button { objectName: "mainMenu"; anchors.fill: parent; visible: false; term: QT_TR_NOOP("Main menu"); icon: "back"; kind: Button.Primary }
        }
    }
    Item {
        objectName: "titleMatchScreenGroup"
        anchors.fill: parent

        Verdict { winName: "winText"; loseName: "loseText" }
        // A won belt, held up beside the winner, and what the title rank pays for it
        Panel {
            objectName: "beltGroup"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            width: 520
            height: 330
            visible: false
            cut: 30

            Title { x: Theme.gap; y: 18; width: parent.width - 2 * x; height: 56; term: QT_TR_NOOP("New belt holder!"); size: Theme.bodyText; color: Theme.primary }
            Picture { anchors { fill: parent; margins: 10; topMargin: 40 } source: "pictures/leagues/Glow.svg" }
            Picture { objectName: "belt"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } width: 440; height: 220; source: "pictures/titles/BeltSingle.svg" }
        }
        Panel {
            objectName: "rewardGroup"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; leftMargin: 520 + 2 * Theme.margin }
            width: 420
            height: 170
            visible: false
            cut: 26

            Title { x: Theme.gap; y: 14; width: parent.width - 2 * x; height: 50; term: QT_TR_NOOP("Title reward"); size: Theme.smallText; color: Theme.mutedText }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
                spacing: Theme.margin

                Stat { objectName: "rewardGold"; icon: "coin"; iconColor: Theme.coin; size: Theme.buttonText }
                Stat { objectName: "rewardGems"; icon: "gem"; iconColor: Theme.gem; size: Theme.buttonText }
            }
        }
        Item {
            objectName: "backGroup"
            anchors.fill: parent

            Panel {
                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
                width: 520
                height: 170
                cut: 26

                Label { anchors { fill: parent; margins: Theme.gap } term: QT_TR_NOOP("The belt stays with its holder. Try again with another title shot"); size: Theme.bodyText; color: Theme.mutedText; wraps: true }
            }
        }
        Clip {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 420
            height: 120
            motion: Clip.PopIn

            Button { objectName: "mainMenu"; anchors.fill: parent; visible: false; term: QT_TR_NOOP("Main menu"); icon: "back"; kind: Button.Primary }
        }
    }
}
