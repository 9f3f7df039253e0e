import QtQuick
import Clank

// The underground menu's way into the fight club: today's kind of fight, its price and the win streak, with the
// club's own screen a tap away on the button beside it.
Item {
    id: entry

    width: 520
    height: 168

    component Submatch: Label {
        anchors.fill: parent
        align: Text.AlignLeft
        size: Theme.smallText
        color: Qt.alpha(Theme.darkText, 0.8)
        visible: false
    }

    Button {
        id: fight

        objectName: "fightClub"
        anchors.fill: parent
        kind: Button.Primary

        Item {
            y: fight.pressed ? 5 : 0
            width: fight.width
            height: fight.height - 7

            Icon {
                id: emblem

                anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }
                size: 84
                name: "attack"
                color: fight.ink
            }
            Column {
                anchors { left: emblem.right; leftMargin: 20; right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                spacing: 2

                Title { width: parent.width; align: Text.AlignLeft; term: QT_TR_NOOP("Fight club"); size: Theme.titleText; color: fight.ink }
                Item {
                    width: parent.width
                    height: 34

                    Submatch { objectName: "submatch0"; term: QT_TR_NOOP("Today: single duel") }
                    Submatch { objectName: "submatch1"; term: QT_TR_NOOP("Today: three against three") }
                    Submatch { objectName: "submatch2"; term: QT_TR_NOOP("Today: tag team") }
                    Submatch { objectName: "submatch3"; term: QT_TR_NOOP("Today: giant robot") }
                }
                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    spacing: 28

                    Price { objectName: "fightCost"; size: Theme.bodyText; color: fight.ink }
                    Row {
                        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                        spacing: 8

                        Stat { objectName: "winStreak"; icon: "speed"; iconColor: fight.ink; color: fight.ink; size: Theme.bodyText }
                        Label { anchors.verticalCenter: parent.verticalCenter; term: QT_TR_NOOP("streak"); size: Theme.smallText; color: Qt.alpha(fight.ink, 0.8) }
                    }
                }
            }
        }
    }
    IconButton {
        objectName: "fightClubInfo"
        anchors { right: parent.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        icon: "info"
    }
}
