import QtQuick
import Clank

// The game service's own list of achievements, over every scene.
Page {
    screenLayer: Theme.curtainLayer + 30

    Popup {
        objectName: "achievements"
        titleTerm: QT_TR_NOOP("Achievements")
        accent: Theme.legendary
        panelWidth: 1660
        panelHeight: 980

        Grid {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            columns: 2
            spacing: Theme.gap

            AchievementCard { objectName: "card0" }
            AchievementCard { objectName: "card1" }
            AchievementCard { objectName: "card2" }
            AchievementCard { objectName: "card3" }
            AchievementCard { objectName: "card4" }
            AchievementCard { objectName: "card5" }
            AchievementCard { objectName: "card6" }
            AchievementCard { objectName: "card7" }
        }
        Stat {
            objectName: "completed"
            anchors { left: parent.left; bottom: parent.bottom }
            icon: "trophy"
            iconColor: Theme.legendary
        }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            IconButton { objectName: "previous"; icon: Theme.mirrored ? "right" : "left" }
            Label { objectName: "page"; width: 140; anchors.verticalCenter: parent.verticalCenter }
            IconButton { objectName: "next"; icon: Theme.mirrored ? "left" : "right" }
        }
    }
}
