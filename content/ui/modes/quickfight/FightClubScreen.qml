import QtQuick
import Clank

// The fight club's own screen: today's kind of fight, the wins towards the next crate, the streak and what the next
// win pays.
Popup {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("Fight club")
    panelWidth: 1500
    panelHeight: 860
    visible: false

    component MatchPicture: Picture { anchors.fill: parent; visible: false }

    Well {
        id: today

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 700

        Label {
            id: todayLabel

            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
            term: QT_TR_NOOP("Today's fight")
            size: Theme.smallText
            color: Theme.mutedText
        }
        Item {
            id: frame

            anchors { horizontalCenter: parent.horizontalCenter; top: todayLabel.bottom; topMargin: Theme.gap }
            width: 640
            height: 400

            MatchPicture { objectName: "matchPicture0"; source: "pictures/fightclub/Duel.svg" }
            MatchPicture { objectName: "matchPicture1"; source: "pictures/fightclub/ThreeASide.svg" }
            MatchPicture { objectName: "matchPicture2"; source: "pictures/fightclub/TagTeam.svg" }
            MatchPicture { objectName: "matchPicture3"; source: "pictures/fightclub/Giant.svg" }
        }
        Title {
            objectName: "matchName"
            anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: Theme.gap; margins: Theme.gap }
            size: Theme.titleText
            color: Theme.primary
        }
        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            term: QT_TR_NOOP("The kind of fight changes every day.")
            size: Theme.smallText
            color: Theme.mutedText
        }
    }
    Column {
        anchors { left: today.right; leftMargin: Theme.margin; right: parent.right; top: parent.top }
        spacing: Theme.gap

        Well {
            width: parent.width
            height: 150

            Label {
                anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                term: QT_TR_NOOP("Win streak")
                size: Theme.smallText
                color: Theme.mutedText
            }
            Stat {
                objectName: "winStreak"
                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
                icon: "speed"
                iconColor: Theme.info
                size: Theme.titleText
            }
            Label {
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                term: QT_TR_NOOP("Next win")
                size: Theme.smallText
                color: Theme.mutedText
            }
            Price {
                objectName: "nextWinGold"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                size: Theme.titleText
                color: Theme.coin
            }
        }
        Well {
            width: parent.width
            height: 300

            Label {
                id: crateHint

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                term: QT_TR_NOOP("Every third win brings a crate")
                size: Theme.smallText
                color: Theme.mutedText
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: 24 }
                spacing: 24

                Icon { objectName: "mark1"; size: 96; name: "tick" }
                Icon { objectName: "mark2"; size: 96; name: "tick" }
                Icon { objectName: "mark3"; size: 96; name: "tick" }
            }
            Item {
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: 24 }
                width: 190
                height: 190

                Picture { objectName: "crateUnlit"; anchors.fill: parent; source: "pictures/crates/UGNormal.png"; opacity: 0.3 }
                Picture { objectName: "crateLit"; anchors.fill: parent; source: "pictures/crates/UGNormal.png"; visible: false }
            }
        }
        Label {
            width: parent.width
            height: 120
            term: QT_TR_NOOP("The longer your streak, the more a win pays. A loss ends it.")
            size: Theme.smallText
            color: Theme.mutedText
            wraps: true
        }
    }
}
