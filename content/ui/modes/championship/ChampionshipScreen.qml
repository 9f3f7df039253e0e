import QtQuick
import Clank

// This round's bracket, its clock, the prizes of the player's tier, and the way to the next series.
Page {
    component Caption: Title { size: Theme.smallText; color: Theme.mutedText }
    component PrizeRow: Item {
        property alias placeTerm: place.term
        property alias coinName: coins.objectName
        property alias gemName: gems.objectName
        property alias honorName: honor.objectName

        width: parent.width
        height: 50

        Label { id: place; width: 175; height: parent.height; align: Text.AlignLeft; color: Theme.mutedText }
        Stat { id: coins; x: 185; anchors.verticalCenter: parent.verticalCenter; icon: "coin"; iconColor: Theme.coin }
        Stat { id: gems; x: 400; anchors.verticalCenter: parent.verticalCenter; icon: "gem"; iconColor: Theme.gem }
        Stat { id: honor; x: 500; anchors.verticalCenter: parent.verticalCenter; icon: "globe"; iconColor: Theme.info; visible: objectName !== "" }
    }

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        TouchArea { anchors.fill: parent }
        Backdrop {}
        Item {
            objectName: "mainScreen"
            anchors.fill: parent

            Header { titleTerm: QT_TR_NOOP("Championship") }

            // The bracket
            Panel {
                id: bracket

                x: Theme.margin
                y: 128 + Theme.margin
                width: 1020
                height: parent.height - y - Theme.margin

                TouchArea {
                    objectName: "bracketList"
                    anchors { fill: parent; margins: Theme.gap }

                    ClipArea {
                        anchors.fill: parent

                        Item {
                            objectName: "slider"
                            // The round's number of places. The rows spread out so that on a canvas 1080 high the
                            // list scrolls 1700, 1050 or 750 from its top to its last row, and no further.
                            property int bracketSize: 15

                            width: parent.width
                            height: parent.height

                            Title { x: 22; y: 16; height: 60; term: QT_TR_NOOP("This round"); size: Theme.buttonText }
                            Caption { x: 22; y: 92; width: 96; height: 48; term: QT_TR_NOOP("Place") }
                            Caption { x: 130; y: 92; height: 48; term: QT_TR_NOOP("Pilot"); align: Text.AlignLeft }
                            Caption { x: 750; y: 92; width: 200; height: 48; term: QT_TR_NOOP("Wins"); align: Text.AlignRight }
                            Column {
                                objectName: "rows"
                                x: 10
                                topPadding: 160
                                bottomPadding: 40
                                spacing: parent.bracketSize > 10 ? 29 : parent.bracketSize > 7 ? 45 : 81
                            }
                        }
                    }
                }
            }

            // The player's tier and the round
            Column {
                id: side

                anchors { left: bracket.right; right: parent.right; top: bracket.top; margins: Theme.margin; topMargin: 0 }
                spacing: Theme.gap

                Panel {
                    width: parent.width
                    height: 180

                    Item {
                        id: tierNow

                        x: Theme.gap
                        width: 300
                        height: parent.height

                        Caption { y: 14; width: parent.width; term: QT_TR_NOOP("Your tier") }
                        Title { objectName: "tierNumber"; y: 46; width: parent.width; size: 72; color: Theme.primary }
                        StarUI { objectName: "tierStars"; anchors.horizontalCenter: parent.horizontalCenter; y: 130; size: 36 }
                    }
                    Item {
                        objectName: "nextTierGroup"
                        anchors { left: tierNow.right; right: parent.right; rightMargin: Theme.gap }
                        height: parent.height

                        Icon { x: 0; y: 70; name: "right"; size: 56; color: Theme.mutedText }
                        Caption { x: 60; y: 14; width: parent.width - x; term: QT_TR_NOOP("Next tier") }
                        Title { objectName: "nextTierNumber"; x: 60; y: 46; width: parent.width - x; size: 72 }
                        StarUI { objectName: "nextTierStars"; x: 60 + (parent.width - 60 - width) / 2; y: 130; size: 36 }
                    }
                    Item {
                        objectName: "masteryTierGroup"
                        anchors { left: tierNow.right; right: parent.right; rightMargin: Theme.gap }
                        height: parent.height
                        visible: false

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 24; name: "crown"; size: 72; color: Theme.legendary }
                        Title { y: 110; width: parent.width; height: 60; term: QT_TR_NOOP("Top tier"); size: Theme.buttonText; color: Theme.legendary }
                    }
                }
                Panel {
                    width: parent.width
                    height: 120

                    Caption { x: Theme.gap; y: 14; width: parent.width - 2 * x; term: QT_TR_NOOP("Round ends in") }
                    Stat { objectName: "roundTimer"; anchors.horizontalCenter: parent.horizontalCenter; y: 54; icon: "clock"; iconColor: Theme.info; size: Theme.buttonText }
                    Plate {
                        objectName: "timerReached"
                        anchors.fill: parent
                        cut: Theme.cut
                        color: Qt.alpha(Theme.night, 0.92)
                        borderWidth: 3
                        borderColor: Theme.good

                        Title { anchors { fill: parent; margins: Theme.gap } term: QT_TR_NOOP("Round over! Open again to collect"); size: Theme.bodyText; color: Theme.good; wraps: true }
                    }
                }
                Panel {
                    width: parent.width
                    height: 290

                    Column {
                        anchors { fill: parent; margins: Theme.gap; leftMargin: 28 }
                        spacing: 4

                        Caption { width: parent.width; height: 40; term: QT_TR_NOOP("Prizes of your tier") }
                        PrizeRow { placeTerm: QT_TR_NOOP("1st"); coinName: "prizeCoin1"; gemName: "prizeGem1"; honorName: "prizeHonor" }
                        PrizeRow { placeTerm: QT_TR_NOOP("2nd - 3rd"); coinName: "prizeCoin2"; gemName: "prizeGem2"; honorName: "prizeHonor2" }
                        PrizeRow { placeTerm: QT_TR_NOOP("4th - 10th"); coinName: "prizeCoin3"; gemName: "prizeGem3" }
                        PrizeRow { placeTerm: QT_TR_NOOP("11th - 15th"); coinName: "prizeCoin4"; gemName: "prizeGem4" }
                    }
                }
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                spacing: Theme.gap

                Column {
                    spacing: Theme.gap

                    Button { objectName: "tierMap"; width: 340; icon: "ranking"; term: QT_TR_NOOP("Tier map") }
                    Button { objectName: "reincarnation"; width: 340; icon: "crown"; term: QT_TR_NOOP("Reincarnate"); kind: Button.Info; visible: false }
                }
                Button {
                    objectName: "seriesFight"
                    width: 420
                    height: 212
                    kind: Button.Primary
                    icon: "attack"
                    term: QT_TR_NOOP("Fight!")
                    textSize: 60

                    Label { objectName: "buttonTimer"; anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter } size: Theme.smallText; color: Theme.darkText }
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

        Prompt {
            objectName: "reincarnationScreen"
            titleTerm: QT_TR_NOOP("Reincarnate")
            icon: "crown"
            accent: Theme.legendary
            messageTerm: QT_TR_NOOP("Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.")
            room: 80
            cancelTerm: QT_TR_NOOP("Not yet")
            confirmTerm: QT_TR_NOOP("Reincarnate")

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 + Theme.gap }
                height: 70
                spacing: Theme.gap

                Label { height: parent.height; term: QT_TR_NOOP("Mastery level"); color: Theme.mutedText }
                Stat { objectName: "masteryNextLevel"; anchors.verticalCenter: parent.verticalCenter; icon: "crown"; iconColor: Theme.legendary; size: Theme.titleText }
            }
        }
    }
    // The result of a round that has ended
    Popup {
        objectName: "tierUpScreen"
        titleTerm: QT_TR_NOOP("Round over")
        closable: false
        panelHeight: 760
        visible: false

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            objectName: "roundPlace"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Title { height: 90; term: QT_TR_NOOP("Your place"); size: Theme.buttonText; color: Theme.mutedText }
            Title { objectName: "endRank"; height: 90; size: 84; color: Theme.primary }
        }
        Title { objectName: "instantPromote"; width: parent.width; height: 90; term: QT_TR_NOOP("Instant promotion!"); size: 64; color: Theme.primary; visible: false }
        Label { objectName: "endInfo"; y: 96; width: parent.width; height: 60; size: Theme.buttonText }
        // The place's crate beside what it pays, the two together in the middle.
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            spacing: 60

            Item {
                width: 240
                height: 240

                Picture { objectName: "superCrate"; anchors.fill: parent; source: "pictures/crates/Super.png" }
                Picture { objectName: "normalCrate"; anchors.fill: parent; source: "pictures/crates/Normal.png" }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap

                Stat { objectName: "coinGet"; icon: "coin"; iconColor: Theme.coin; size: Theme.titleText }
                Stat { objectName: "gemGet"; icon: "gem"; iconColor: Theme.gem; size: Theme.titleText }
                Stat { objectName: "honorGet"; icon: "globe"; iconColor: Theme.info; size: Theme.titleText }
            }
        }
        Button {
            objectName: "roundNext"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 420
            kind: Button.Primary
            term: QT_TR_NOOP("Collect")
        }
    }
}
