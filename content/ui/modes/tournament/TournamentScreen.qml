import QtQuick
import Clank

// The tournament: a strip of the thirty opponents to drag through, the crates for 5, 10, 20 and 30 wins, and the fight.
Page {
    component Milestone: Panel {
        property alias wins: count.text
        property alias picture: crate.source

        width: 300
        height: 330
        cut: 26

        Picture { id: crate; objectName: "picture"; x: 50; y: 12; width: 200; height: 150 }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors.horizontalCenter: parent.horizontalCenter
            y: 162
            spacing: 10

            Title { id: count; height: 52; size: Theme.bodyText; color: Theme.info }
            Title { height: 52; term: QT_TR_NOOP("wins"); size: Theme.bodyText; color: Theme.mutedText }
        }
        Button { objectName: "claim"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 } width: 260; term: QT_TR_NOOP("Claim"); kind: Button.Info }
    }

    objectName: "screenGroup"
    visible: false

    TouchArea { anchors.fill: parent }
    Backdrop {}
    TouchArea {
        objectName: "viewport"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: milestones.top; topMargin: 140; bottomMargin: Theme.gap }

        ClipArea {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

            Item {
                objectName: "strip"
                width: parent.width
                height: parent.height

                // Starts a little in, so that the next opponent is in view wherever the strip starts.
                Row { objectName: "cards"; x: 180; y: (parent.height - height) / 2; spacing: 34 }
            }
        }
    }
    Header { titleTerm: QT_TR_NOOP("Tournament") }
    Panel {
        anchors { right: parent.right; bottom: fight.top; rightMargin: Theme.margin; bottomMargin: Theme.gap }
        width: fight.width
        height: 100

        Title { x: 28; width: 220; height: parent.height; align: Text.AlignLeft; term: QT_TR_NOOP("Wins"); size: Theme.bodyText; color: Theme.mutedText }
        Title {
            objectName: "wins"
            anchors { right: parent.right; rightMargin: 28 }
            width: 160
            height: parent.height
            align: Text.AlignRight
            size: Theme.titleText
            color: Theme.primary
        }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: milestones

        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        Milestone { objectName: "milestone0"; wins: "5"; picture: "pictures/crates/Normal.png" }
        Milestone { objectName: "milestone1"; wins: "10"; picture: "pictures/crates/Super.png" }
        Milestone { objectName: "milestone2"; wins: "20"; picture: "pictures/crates/Legendary.png" }
        Milestone { objectName: "milestone3"; wins: "30"; picture: "pictures/crates/MegaJumbo.png" }
    }
    Button {
        id: fight

        objectName: "fight"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 460
        height: 200
        term: QT_TR_NOOP("Fight!")
        textSize: 72
        icon: "attack"
        kind: Button.Primary
    }
}
