import QtQuick
import Clank

// The underground league: the player's rank, the next opponent and the fight, the season's clock and rewards; the way
// into the underground before it is open; and what a season that has ended pays.
Page {
    component Caption: Title { size: Theme.smallText; color: Theme.mutedText }
    component UnlockPage: Item {
        property alias titleTerm: heading.term
        property alias messageTerm: message.term
        property alias icon: picture.name

        anchors.fill: parent
        visible: false

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 150; color: Theme.primary }
        Title { id: heading; y: 170; width: parent.width; height: 70; size: Theme.titleText; color: Theme.primary }
        Label { id: message; y: 250; width: parent.width; height: 150; size: Theme.buttonText; wraps: true }
    }
    component PageButton: Button {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 480
        visible: false
        kind: Button.Primary
    }

    Item {
        objectName: "screenGroup"
        anchors.fill: parent

        TouchArea { anchors.fill: parent }
        Backdrop {}
        Header { titleTerm: QT_TR_NOOP("Underground league") }

        // The player's rank
        Panel {
            id: rankPanel

            x: Theme.margin
            y: 128 + Theme.margin
            width: 520
            height: parent.height - y - Theme.margin

            Caption { y: 18; width: parent.width; height: 44; term: QT_TR_NOOP("Your rank") }
            Item { objectName: "rankSlot"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 390; height: 429 }
            Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                spacing: Theme.gap

                Button { objectName: "seasonRewards"; width: parent.width; icon: "crate"; term: QT_TR_NOOP("Season rewards") }
                Button { objectName: "pastResults"; width: parent.width; icon: "clock"; term: QT_TR_NOOP("Past seasons") }
                Button { objectName: "legendBoard"; width: parent.width; icon: "ranking"; term: QT_TR_NOOP("Legend board"); kind: Button.Info; visible: false }
            }
        }

        // The next opponent
        Panel {
            id: opponentPanel

            anchors { left: rankPanel.right; right: parent.right; top: rankPanel.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 360

            Title { x: Theme.gap + 10; y: 16; height: 60; term: QT_TR_NOOP("Next opponent"); size: Theme.buttonText }
            Item { objectName: "opponentSlot"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 } width: parent.width - 2 * Theme.margin; height: 128 }
            Item {
                objectName: "opponentLoading"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
                width: parent.width - 2 * Theme.margin
                height: 128

                Spinner { id: wait; anchors.verticalCenter: parent.verticalCenter; x: 20; width: 88; height: 88 }
                Label { anchors { left: wait.right; right: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } term: QT_TR_NOOP("Looking for an opponent..."); size: Theme.buttonText; align: Text.AlignLeft; color: Theme.mutedText }
            }
            Label {
                anchors { left: parent.left; right: skipButton.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 44 }
                height: 60
                term: QT_TR_NOOP("A new opponent is drawn every five minutes")
                size: Theme.smallText
                color: Theme.mutedText
                align: Text.AlignLeft
                wraps: true
            }
            Button {
                id: skipButton

                objectName: "leagueSkip"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                width: 360
                icon: "refresh"
                term: QT_TR_NOOP("Skip opponent")
            }
        }

        // The season, and the title matches
        Panel {
            id: seasonPanel

            anchors { left: opponentPanel.left; top: opponentPanel.bottom; topMargin: Theme.margin }
            width: 600
            height: 200

            Caption { x: Theme.gap; y: 18; width: parent.width - 2 * x; height: 44; term: QT_TR_NOOP("Season ends in") }
            Stat { objectName: "seasonTimer"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; icon: "clock"; iconColor: Theme.info; size: Theme.titleText }
        }
        Button {
            objectName: "titleMatches"
            anchors { left: seasonPanel.left; right: seasonPanel.right; top: seasonPanel.bottom; topMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
            kind: Button.Info

            Picture { id: belt; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 180; height: 90; source: "pictures/titles/BeltSingle.svg" }
            Column {
                anchors { left: belt.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                Title { width: parent.width; term: QT_TR_NOOP("Title matches"); size: Theme.buttonText; align: Text.AlignLeft; color: Theme.darkText }
                Label { width: parent.width; term: QT_TR_NOOP("Take a belt, and defend it"); size: Theme.smallText; align: Text.AlignLeft; color: Qt.alpha(Theme.darkText, 0.75) }
            }
            Badge { objectName: "titleBadge"; x: parent.width - width + 10; y: -10; visible: false; text: "!" }
        }
        Button {
            objectName: "leagueFight"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 520
            height: 240
            kind: Button.Primary
            icon: "attack"
            term: QT_TR_NOOP("Fight!")
            textSize: 72
        }
    }

    Prompt {
        objectName: "opponentError"
        titleTerm: QT_TR_NOOP("No opponent")
        icon: "warning"
        accent: Theme.danger
        messageTerm: QT_TR_NOOP("That opponent's robots could not be loaded. Another one is on the way.")
        confirmTerm: QT_TR_NOOP("OK")
    }

    // The season's rewards: this rank's, and the next better one
    Popup {
        objectName: "rewardTable"
        titleTerm: QT_TR_NOOP("Season rewards")
        panelWidth: 1400
        panelHeight: 900
        visible: false

        Label { width: parent.width; height: 50; term: QT_TR_NOOP("When the season ends, your rank pays:"); size: Theme.bodyText; color: Theme.mutedText }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
            spacing: Theme.margin

            Well {
                width: 580
                height: 650

                Title { y: 14; width: parent.width; height: 50; term: QT_TR_NOOP("Now"); size: Theme.bodyText; color: Theme.primary }
                Item { objectName: "currentRank"; anchors.horizontalCenter: parent.horizontalCenter; y: 64; width: 270; height: 297 }
                Item { objectName: "currentReward"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } width: 440; height: 250 }
            }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "right"; size: 96; color: Theme.primary }
            Well {
                width: 580
                height: 650

                Title { y: 14; width: parent.width; height: 50; term: QT_TR_NOOP("Next"); size: Theme.bodyText; color: Theme.info }
                Item { objectName: "nextRank"; anchors.horizontalCenter: parent.horizontalCenter; y: 64; width: 270; height: 297 }
                Item { objectName: "nextReward"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } width: 440; height: 250 }
            }
        }
    }

    // Skipping the opponent: gold first, and gems when the gold is short
    Prompt {
        objectName: "skipPrompt"
        titleTerm: QT_TR_NOOP("Skip opponent")
        icon: "refresh"
        messageTerm: QT_TR_NOOP("Draw a new opponent for this fight?")
        room: 90
        cancelTerm: QT_TR_NOOP("Cancel")
        confirmTerm: QT_TR_NOOP("Skip")

        Price { objectName: "goldPrice"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 + Theme.gap } currency: Price.Coins; iconColor: Theme.coin; size: Theme.titleText }
    }
    Prompt {
        objectName: "skipGemPrompt"
        titleTerm: QT_TR_NOOP("Not enough gold")
        icon: "gem"
        accent: Theme.gem
        messageTerm: QT_TR_NOOP("A skip costs more gold than you have. Skip with gems instead?")
        room: 90
        cancelTerm: QT_TR_NOOP("Cancel")
        confirmTerm: QT_TR_NOOP("Skip")

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 + Theme.gap }
            spacing: Theme.margin

            Price { objectName: "goldPrice"; currency: Price.Coins; iconColor: Theme.mutedText; color: Theme.mutedText; size: Theme.buttonText }
            Icon { name: "right"; size: 56; color: Theme.mutedText }
            Price { objectName: "gemPrice"; currency: Price.Gems; iconColor: Theme.gem; size: Theme.titleText }
        }
    }

    // The end of a season: what it paid, then the new one
    Popup {
        objectName: "seasonReward"
        titleTerm: QT_TR_NOOP("Season over")
        closable: false
        panelWidth: 1200
        panelHeight: 800
        visible: false

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            spacing: 60

            Column {
                spacing: 8

                Caption { width: 300; height: 44; term: QT_TR_NOOP("Your last rank") }
                Item { objectName: "lastRank"; width: 300; height: 330 }
                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    Label { height: 50; term: QT_TR_NOOP("Place"); color: Theme.mutedText }
                    Title { objectName: "lastPlace"; height: 50; size: Theme.buttonText; color: Theme.primary }
                }
            }
            Column {
                spacing: 8

                Caption { width: 440; height: 44; term: QT_TR_NOOP("Your reward") }
                Item { objectName: "seasonRewardGroup"; width: 440; height: 250 }
            }
        }
        Button {
            objectName: "collectSeasonReward"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 420
            kind: Button.Primary
            icon: "crate"
            term: QT_TR_NOOP("Collect")
        }
    }
    Popup {
        objectName: "newRound"
        titleTerm: QT_TR_NOOP("A new season")
        closable: false
        panelWidth: 1000
        panelHeight: 760
        visible: false

        Label { width: parent.width; height: 100; term: QT_TR_NOOP("Everyone starts again from the first rank. Climb as far as you can before the month is out!"); size: Theme.bodyText; wraps: true }
        Item { objectName: "nextSeasonRank"; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 300; height: 330 }
        Button {
            objectName: "startSeason"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 420
            kind: Button.Primary
            term: QT_TR_NOOP("Let's go")
        }
    }

    // The way in, shown once when the underground opens
    Popup {
        objectName: "unlockPrompt"
        titleTerm: QT_TR_NOOP("The underground")
        closable: false
        panelWidth: 1200
        panelHeight: 760
        visible: false

        Item {
            objectName: "pages"
            anchors.fill: parent

            UnlockPage {
                objectName: "page0"
                icon: "unlock"
                titleTerm: QT_TR_NOOP("A door has opened")
                messageTerm: QT_TR_NOOP("Your climb has been noticed. Below the arenas, pilots fight by their own rules.")
            }
            UnlockPage {
                objectName: "page1"
                icon: "crown"
                titleTerm: QT_TR_NOOP("The league")
                messageTerm: QT_TR_NOOP("Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.")
            }
            UnlockPage {
                objectName: "page2"
                icon: "crate"
                titleTerm: QT_TR_NOOP("Your start")
                messageTerm: QT_TR_NOOP("Take a start crate with 50,000 gold, and build a robot for the underground.")
            }
            PageButton { objectName: "pageButton0"; term: QT_TR_NOOP("Go on") }
            PageButton { objectName: "pageButton1"; term: QT_TR_NOOP("Go on") }
            PageButton { objectName: "pageButton2"; term: QT_TR_NOOP("Enter the underground"); icon: "unlock" }
        }
    }
}
