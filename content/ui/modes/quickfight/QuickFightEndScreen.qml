import QtQuick
import Clank

// The end of a quick fight: the verdict, three marks for the wins towards the next crate, and the way on.
// After a story boss only the caption shows. It keeps clear of the fighters' bars and of the middle, where the winner poses.
// "Fight again" with a full crate rack asks the player to open one first, as the menu's fight button does.
Page {
    screenLayer: Theme.popupLayer

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        Clip {
            id: stamp

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
            width: 900
            height: 150
            motion: Clip.Stamp

            Plate {
                anchors.fill: parent
                slant: 40
                color: Qt.alpha(Theme.night, 0.85)
                borderWidth: 4
                // A defeat is framed in the colour of its word.
                borderColor: lose.visible ? Theme.danger : Theme.primary
                glow: 30
                glowColor: Qt.alpha(lose.visible ? Theme.danger : Theme.primary, 0.5)
            }
            Title {
                objectName: "winText"
                anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
                term: QT_TR_NOOP("Victory")
                size: Theme.bannerText
                color: Theme.primary
            }
            Title {
                id: lose

                objectName: "loseText"
                anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
                term: QT_TR_NOOP("Defeat")
                size: Theme.bannerText
                color: Theme.danger
                visible: false
            }
        }
        Title {
            objectName: "caption"
            anchors { horizontalCenter: parent.horizontalCenter; top: stamp.bottom; topMargin: Theme.gap }
            width: 1200
            height: 80
            size: Theme.titleText
            outlined: true
            visible: false
        }
        Panel {
            objectName: "winCounter"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            width: 620
            height: 250
            cut: 30

            Label {
                objectName: "bottomText"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                height: 60
                term: QT_TR_NOOP("Every third win brings a crate")
                size: Theme.smallText
                color: Theme.mutedText
            }
            // The fight club's gold for the win, by the streak.
            Item {
                objectName: "ugReward"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                height: 60
                visible: false

                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    spacing: 12

                    Label { anchors.verticalCenter: parent.verticalCenter; term: QT_TR_NOOP("Win streak"); size: Theme.smallText; color: Theme.mutedText }
                    Stat { objectName: "winStreak"; icon: "speed"; iconColor: Theme.info; size: Theme.buttonText }
                }
                Price {
                    objectName: "winGold"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    color: Theme.coin
                }
            }
            Label {
                objectName: "streakEnded"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                height: 60
                term: QT_TR_NOOP("Your win streak is over")
                size: Theme.bodyText
                color: Theme.danger
                visible: false
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                spacing: 36

                Icon { objectName: "mark1"; size: 120; name: "crate" }
                Icon { objectName: "mark2"; size: 120; name: "crate" }
                Icon { objectName: "mark3"; size: 120; name: "crate" }
            }
            Clip {
                objectName: "getCrate"
                anchors { right: parent.right; top: parent.top; margins: -30 }
                width: 200
                height: 70
                visible: false
                motion: Clip.Pulse
                loops: true
                amount: 1.1

                Badge { anchors.centerIn: parent; term: QT_TR_NOOP("New crate!") }
            }
        }
        Column {
            objectName: "againButtons"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap

            Button { objectName: "again"; width: 420; height: 120; term: QT_TR_NOOP("Fight again"); icon: "attack"; kind: Button.Primary }
            Button { objectName: "continue"; width: 420; term: QT_TR_NOOP("Main menu"); icon: "back" }
        }
        // The fight club's: another fight for its price, or only the way back for a player who cannot pay it.
        Column {
            objectName: "ugEnoughButtons"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            visible: false

            Button {
                objectName: "againUG"
                width: 420
                height: 120
                term: QT_TR_NOOP("Fight again")
                icon: "attack"
                kind: Button.Primary

                Badge { objectName: "againPrice"; x: parent.width - width + 10; y: -14; color: Theme.coin; textColor: Theme.darkText }
            }
            Button { objectName: "continueUG"; width: 420; term: QT_TR_NOOP("Main menu"); icon: "back" }
        }
        Column {
            objectName: "ugNotEnoughButtons"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            visible: false

            Label {
                width: 420
                term: QT_TR_NOOP("Not enough gold for another fight")
                size: Theme.smallText
                color: Theme.text
                wraps: true
            }
            Button { objectName: "continueShort"; width: 420; height: 120; term: QT_TR_NOOP("Main menu"); icon: "back"; kind: Button.Primary }
        }
        Item {
            objectName: "continueButtons"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 420
            height: 120
            visible: false

            Button { objectName: "continueOnly"; anchors.fill: parent; term: QT_TR_NOOP("Continue"); kind: Button.Primary }
        }
    }
    Prompt {
        objectName: "rackFull"
        titleTerm: QT_TR_NOOP("Crate rack full")
        icon: "crate"
        messageTerm: QT_TR_NOOP("Every slot of your rack holds a crate. Open one before you fight for the next.")
        confirmTerm: QT_TR_NOOP("Main menu")
    }
}
