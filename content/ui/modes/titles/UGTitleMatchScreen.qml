import QtQuick
import Clank

// The title matches: the player's title rank and its progress, what a defend pays, the day's shots, and a card for
// each of the three belts; the detail of a belt's defends, the pay for defends while away, the shots bought with gems,
// and the rise to the next rank.
Page {
    component Caption: Label { size: Theme.smallText; color: Theme.mutedText; align: Text.AlignLeft }
    component RankStep: Column {
        property alias rankName: rank.objectName
        property alias goldName: gold.objectName
        property alias gemsName: gems.objectName
        property alias term: caption.term
        property color accent: Theme.mutedText

        width: 440
        spacing: 12

        Label { id: caption; width: parent.width; height: 40; size: Theme.smallText; color: Theme.mutedText }
        Title { id: rank; width: parent.width; height: 60; size: Theme.titleText; color: parent.accent }
        Label { width: parent.width; height: 40; term: QT_TR_NOOP("Each defend pays"); size: Theme.smallText; color: Theme.mutedText }
        Stat { id: gold; anchors.horizontalCenter: parent.horizontalCenter; icon: "coin"; iconColor: Theme.coin; size: Theme.buttonText }
        Stat { id: gems; anchors.horizontalCenter: parent.horizontalCenter; icon: "gem"; iconColor: Theme.gem; size: Theme.buttonText }
    }

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        TouchArea { anchors.fill: parent }
        Backdrop {}
        Header { titleTerm: QT_TR_NOOP("Title matches") }

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            id: strip

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 128 + Theme.margin }
            spacing: Theme.margin

            // The title rank and its progress
            Panel {
                width: 780
                height: 170

                Caption { x: Theme.margin; y: 16; width: 300; height: 40; term: QT_TR_NOOP("Title rank") }
                Title { objectName: "rankName"; x: Theme.margin; y: 52; width: 420; height: 60; size: Theme.titleText; color: Theme.primary; align: Text.AlignLeft }
                Label { objectName: "rankProgress"; anchors { right: parent.right; rightMargin: Theme.margin } y: 60; width: 260; height: 50; size: Theme.bodyText; align: Text.AlignRight }
                ProgressBar { objectName: "rankBar"; x: Theme.margin; y: 120; width: parent.width - 2 * Theme.margin; height: 30; barColor: Theme.primary }
            }
            // What a defend of the player's belt pays
            Panel {
                width: 420
                height: 170

                Caption { x: Theme.margin; y: 16; width: parent.width - 2 * x; height: 40; term: QT_TR_NOOP("Each defend pays") }
                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                    spacing: Theme.margin

                    Stat { objectName: "defendGold"; icon: "coin"; iconColor: Theme.coin; size: Theme.buttonText }
                    Stat { objectName: "defendGems"; icon: "gem"; iconColor: Theme.gem; size: Theme.buttonText }
                }
            }
            // The day's shots, or the clock to the next
            Panel {
                width: 420
                height: 170

                Caption { x: Theme.margin; y: 16; width: parent.width - 2 * x; height: 40; term: QT_TR_NOOP("Title shots today") }
                Item {
                    objectName: "shotsLeft"
                    anchors { fill: parent; topMargin: 56 }

                    Stat { objectName: "count"; anchors.centerIn: parent; icon: "attack"; iconColor: Theme.primary; size: Theme.titleText }
                }
                Item {
                    objectName: "shotsReset"
                    anchors { fill: parent; topMargin: 56 }
                    visible: false

                    Stat { objectName: "timer"; anchors.centerIn: parent; icon: "clock"; iconColor: Theme.info; size: Theme.buttonText }
                }
            }
        }

        // The cards, in the middle of the room below the strip
        Item {
            anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom; topMargin: Theme.margin; bottomMargin: Theme.margin }

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors.centerIn: parent
                spacing: Theme.margin

                Item { objectName: "card0"; width: 580; height: 640 }
                Item { objectName: "card1"; width: 580; height: 640 }
                Item { objectName: "card2"; width: 580; height: 640 }
            }
        }
    }

    Waiting { objectName: "titlesLoading"; term: QT_TR_NOOP("Fetching the belts...") }
    Waiting { objectName: "challengeLoading"
        Title { objectName: "opponent"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 130 } width: 1200; height: 70; size: Theme.titleText; color: Theme.primary }
        term: QT_TR_NOOP("Fetching the holder's robots...")
    }

    Prompt {
        objectName: "challengeError"
        titleTerm: QT_TR_NOOP("No challenge")
        icon: "warning"
        accent: Theme.danger
        messageTerm: QT_TR_NOOP("The holder's robots could not be loaded. No shot was spent.")
        confirmTerm: QT_TR_NOOP("OK")
    }
    Prompt {
        objectName: "buyShots"
        titleTerm: QT_TR_NOOP("No shots left")
        icon: "attack"
        accent: Theme.gem
        messageTerm: QT_TR_NOOP("Your three title shots are spent for today. Refill them with gems?")
        room: 90
        cancelTerm: QT_TR_NOOP("Cancel")
        confirmTerm: QT_TR_NOOP("Refill")

        Price { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 + Theme.gap } text: "60"; currency: Price.Gems; iconColor: Theme.gem; size: Theme.titleText }
    }

    // A belt's defends, oldest first, and who took it away
    Popup {
        objectName: "titleDetail"
        titleTerm: QT_TR_NOOP("Belt history")
        panelWidth: 1300
        panelHeight: 860
        visible: false

        Title { objectName: "titleName"; width: parent.width; height: 56; size: Theme.buttonText; color: Theme.primary }
        Well {
            anchors { fill: parent; topMargin: 72 }

            Column {
                anchors { fill: parent; margins: Theme.gap }

                Label { objectName: "defends"; width: parent.width; size: Theme.smallText; color: Theme.info; align: Text.AlignLeft; wraps: true }
                Label { objectName: "lost"; width: parent.width; size: Theme.smallText; color: Theme.danger; align: Text.AlignLeft; wraps: true }
            }
            Label { objectName: "empty"; anchors.centerIn: parent; width: parent.width - 2 * Theme.margin; term: QT_TR_NOOP("No defends of this belt yet"); color: Theme.mutedText; wraps: true }
        }
    }

    // The pay for defends won while the player was away
    Popup {
        objectName: "defendReward"
        titleTerm: QT_TR_NOOP("Belt defended!")
        closable: false
        panelWidth: 1000
        panelHeight: 760
        visible: false

        Title { objectName: "titleName"; width: parent.width; height: 60; size: Theme.titleText; color: Theme.primary }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 320; height: 160; source: "pictures/titles/BeltSingle.svg"; objectName: "belt" }
        Title { objectName: "count"; y: 250; width: parent.width; height: 60; size: Theme.titleText; color: Theme.info }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            spacing: 80

            Stat { objectName: "gold"; icon: "coin"; iconColor: Theme.coin; size: Theme.titleText }
            Stat { objectName: "gems"; icon: "gem"; iconColor: Theme.gem; size: Theme.titleText }
        }
        Button { objectName: "collectDefends"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 420; kind: Button.Primary; term: QT_TR_NOOP("Collect") }
    }

    // The rise to the next title rank
    Popup {
        objectName: "rankUp"
        titleTerm: QT_TR_NOOP("Title rank up!")
        closable: false
        panelWidth: 1300
        panelHeight: 860
        visible: false

        Clip {
            objectName: "flash"
            anchors { fill: parent; margins: -Theme.margin; topMargin: -150 }
            motion: Clip.FadeOut
            duration: 0.8

            Rectangle { anchors.fill: parent; color: "white" }
        }
        Item {
            objectName: "rankUpDetail"
            anchors.fill: parent
            visible: false

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                RankStep { term: QT_TR_NOOP("Before"); rankName: "oldRank"; goldName: "oldGold"; gemsName: "oldGems" }
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "right"; size: 110; color: Theme.primary }
                RankStep { term: QT_TR_NOOP("Now"); rankName: "newRank"; goldName: "newGold"; gemsName: "newGems"; accent: Theme.primary }
            }
            Button { objectName: "rankUpDone"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 420; kind: Button.Primary; term: QT_TR_NOOP("Great!") }
        }
    }
}
