import QtQuick
import Clank

// What a championship match adds to the fight display.
Page {
    component Tally: Panel {
        property alias term: caption.term
        width: 240
        height: 124
        Title { id: caption; x: 16; y: 8; width: parent.width - 32; size: Theme.smallText; color: Theme.mutedText }
    }

    Item {
        objectName: "championship"
        anchors.fill: parent
        Tally {
            objectName: "winDisplay"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
            term: QT_TR_NOOP("Wins")
            Title { objectName: "winCount"; anchors.centerIn: parent; anchors.verticalCenterOffset: 16; size: 64; color: Theme.primary }
        }
    }
    Item {
        objectName: "startScreen"
        anchors.fill: parent
        Tally {
            objectName: "matchCountGroup"
            anchors { left: endSeries.left; right: endSeries.right; bottom: endSeries.top; bottomMargin: Theme.gap }
            term: QT_TR_NOOP("Match")
            Title { objectName: "matchCount"; anchors.centerIn: parent; anchors.verticalCenterOffset: 16; size: 64 }
        }
        Item {
            objectName: "winCountInfo"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 720
            height: 60
            Well {
                objectName: "bottomDescription"
                anchors.fill: parent
                Label { objectName: "promotionRule"; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } size: Theme.smallText }
            }
        }
        Button { id: endSeries; objectName: "endSeries"; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin } term: QT_TR_NOOP("End"); kind: Button.Danger }
        Button { objectName: "skipMatch"; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin } term: QT_TR_NOOP("Skip") }
    }
    Clip {
        objectName: "domination"
        anchors.centerIn: parent
        width: parent.width
        height: 200
        visible: false
        motion: Clip.Stamp
        Plate { anchors.fill: parent; color: Qt.alpha(Theme.night, 0.8) }
        Title { anchors { fill: parent; margins: 20 } term: QT_TR_NOOP("Domination"); size: Theme.bannerText; color: Theme.danger }
    }
}
