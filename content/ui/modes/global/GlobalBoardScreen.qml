import QtQuick
import Clank

// The season's global ladder: the best three, the rows around the player, and the season's clock.
Page {
    component Caption: Title { size: Theme.smallText; color: Theme.mutedText }
    component Prize: Column {
        property alias coins: coinText.text
        property alias gems: gemText.text
        property alias crate: picture.source

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        visible: false

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            Stat { id: coinText; icon: "coin"; iconColor: Theme.coin; size: Theme.titleText }
            Stat { id: gemText; icon: "gem"; iconColor: Theme.gem; size: Theme.titleText }
        }
    }

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        TouchArea { anchors.fill: parent }
        Backdrop {}
        Header { titleTerm: QT_TR_NOOP("Global ranking") }

        Column {
            id: side

            x: Theme.margin
            y: 128 + Theme.margin
            width: 860
            spacing: Theme.gap

            Panel {
                width: parent.width
                height: 520

                Caption { y: 12; width: parent.width; height: 44; term: QT_TR_NOOP("Best of the season") }
                Column { objectName: "top3"; x: 20; y: 64; spacing: 12 }
            }
            Panel {
                width: parent.width
                height: 150

                Column {
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Caption { height: 40; term: QT_TR_NOOP("Season ends in") }
                    Stat { objectName: "seasonTime"; icon: "clock"; iconColor: Theme.info; size: Theme.buttonText; text: "..." }
                }
                Column {
                    anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    spacing: 8

                    Caption { anchors.right: parent.right; height: 40; term: QT_TR_NOOP("Your points") }
                    Stat { objectName: "ownPoints"; anchors.right: parent.right; icon: "globe"; iconColor: Theme.info; size: Theme.buttonText }
                }
            }
            Label { width: parent.width; height: 80; term: QT_TR_NOOP("Beat players above you for more points"); color: Theme.mutedText; wraps: true }
        }
        Panel {
            anchors { left: side.right; right: parent.right; top: side.top; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.margin }

            Column { objectName: "window"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; spacing: 4 }
        }
        // Below the header, so that the way back stays open while the board loads.
        Waiting { objectName: "boardLoading"; anchors.topMargin: 128; term: QT_TR_NOOP("Loading") }
        // A card of its own, for the rows must not show through what it says.
        Dimmer {
            objectName: "fightLoading"
            visible: false

            Panel {
                anchors.centerIn: parent
                width: 920
                height: 560
                color: Theme.panel
                cut: 40

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Title { anchors.horizontalCenter: parent.horizontalCenter; height: 60; term: QT_TR_NOOP("Challenging"); size: Theme.buttonText; color: Theme.mutedText }
                    Label { objectName: "opponentName"; anchors.horizontalCenter: parent.horizontalCenter; width: 840; height: 80; size: Theme.titleText; bold: true }
                    Row {
                        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        Label { height: 60; term: QT_TR_NOOP("A win pays"); color: Theme.mutedText }
                        Stat { objectName: "winPoints"; anchors.verticalCenter: parent.verticalCenter; icon: "globe"; iconColor: Theme.info; size: Theme.buttonText }
                    }
                    Item { width: 1; height: Theme.gap }
                    Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120 }
                }
            }
        }
        Prompt {
            objectName: "boardError"
            titleTerm: QT_TR_NOOP("No robots")
            icon: "warning"
            accent: Theme.danger
            messageTerm: QT_TR_NOOP("This player's robots could not be loaded. Try another player.")
            confirmTerm: QT_TR_NOOP("OK")
        }
        Popup {
            objectName: "seasonReward"
            titleTerm: QT_TR_NOOP("Season over")
            closable: false
            panelHeight: 760
            visible: false

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors.horizontalCenter: parent.horizontalCenter
                height: 90
                spacing: Theme.gap

                Title { height: parent.height; term: QT_TR_NOOP("You finished"); size: Theme.buttonText; color: Theme.mutedText }
                Title { objectName: "seasonPlace"; height: parent.height; size: 84; color: Theme.primary }
            }
            Item {
                y: 110
                width: parent.width
                height: 320

                Prize { objectName: "reward1"; coins: "1,000,000"; gems: "1,200"; crate: "pictures/crates/MegaJumbo.png" }
                Prize { objectName: "reward2"; coins: "500,000"; gems: "600"; crate: "pictures/crates/NormalJumbo.png" }
                Prize { objectName: "reward3"; coins: "250,000"; gems: "300"; crate: "pictures/crates/Super.png" }
                Prize { objectName: "reward100"; coins: "50,000"; gems: "50"; crate: "pictures/crates/Super.png" }
            }
            Button {
                objectName: "collectPrize"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 420
                kind: Button.Primary
                term: QT_TR_NOOP("Collect")
            }
        }
    }
}
