import QtQuick
import Clank

// The tag-team screen: the player's robot and the partner's side by side, what the team can do next, and the
// day-long round with its ranking and prizes. Its pop-ups lie over it.
Page {
    component Caption: Title { size: Theme.smallText; color: Theme.mutedText }
    component PrizeRow: Item {
        property alias placeTerm: place.term
        property alias coinName: coins.objectName
        property alias gemName: gems.objectName

        width: parent.width
        height: 50

        Label { id: place; width: 150; height: parent.height; align: Text.AlignLeft; color: Theme.mutedText }
        Stat { id: coins; x: 158; anchors.verticalCenter: parent.verticalCenter; icon: "coin"; iconColor: Theme.coin }
        Stat { id: gems; x: 320; anchors.verticalCenter: parent.verticalCenter; icon: "gem"; iconColor: Theme.gem }
    }
    component TeamButton: Button { width: 380 }

    Item {
        objectName: "screenGroup"
        anchors.fill: parent
        visible: false

        Item {
            objectName: "mainScreen"
            anchors.fill: parent

            Header { titleTerm: QT_TR_NOOP("Tag team") }

            // The team's name, over the two robots
            Item {
                objectName: "teamNameGroup"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
                width: 760
                height: 90

                Plate { anchors.fill: parent; cut: 20; color: Qt.alpha(Theme.panel, 0.85); borderWidth: 2; borderColor: Theme.primary }
                Label { objectName: "teamName"; x: Theme.gap; width: parent.width - 140; height: parent.height; size: Theme.titleText; bold: true }
                IconButton { objectName: "rename"; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } icon: "edit" }
            }

            Label { objectName: "playerName"; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -270; bottom: buttons.top; bottomMargin: Theme.gap } width: 500; height: 60; size: Theme.buttonText; bold: true; outlined: true }
            Label { objectName: "partnerName"; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 270; bottom: buttons.top; bottomMargin: Theme.gap } width: 500; height: 60; size: Theme.buttonText; bold: true; outlined: true; color: Theme.info }

            // What the team can do
            Item {
                id: buttons

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 1200
                height: Theme.touchSize

                Row {
                    objectName: "noTeamButtons"
                    anchors.centerIn: parent
                    spacing: Theme.margin
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight

                    TeamButton { objectName: "create"; icon: "plus"; kind: Button.Primary; term: QT_TR_NOOP("Create team") }
                    TeamButton { objectName: "find"; icon: "search"; term: QT_TR_NOOP("Find team") }
                }
                Row {
                    objectName: "haveTeamButtons"
                    anchors.centerIn: parent
                    spacing: Theme.margin
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    visible: false

                    TeamButton { objectName: "stats"; icon: "info"; term: QT_TR_NOOP("Team") }
                    TeamButton { objectName: "leave"; icon: "close"; kind: Button.Danger; term: QT_TR_NOOP("Leave team") }
                }
                Row {
                    objectName: "pendingCreatorButtons"
                    anchors.centerIn: parent
                    spacing: Theme.margin
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    visible: false

                    TeamButton { objectName: "applicants"; icon: "friends"; term: QT_TR_NOOP("Waiting for partner") }
                }
                Row {
                    objectName: "pendingJoinerButtons"
                    anchors.centerIn: parent
                    spacing: Theme.margin
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    visible: false

                    TeamButton { objectName: "applied"; icon: "clock"; term: QT_TR_NOOP("Applied") }
                    TeamButton { objectName: "findMore"; icon: "search"; term: QT_TR_NOOP("Find team") }
                }
            }

            // The round
            Column {
                anchors { right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 128 + Theme.margin }
                width: 470
                spacing: Theme.gap

                Panel {
                    width: parent.width
                    height: 190

                    Caption { x: Theme.gap; y: 14; width: parent.width - 2 * x; term: QT_TR_NOOP("Round ends in") }
                    Stat { objectName: "timer"; anchors.horizontalCenter: parent.horizontalCenter; y: 54; icon: "clock"; iconColor: Theme.info; size: Theme.buttonText }
                    Title { objectName: "playerRank"; y: 114; width: parent.width; height: 56; size: Theme.buttonText; color: Theme.primary }
                }
                Panel {
                    width: parent.width
                    height: 300

                    Column {
                        anchors { fill: parent; margins: Theme.gap; leftMargin: 28 }
                        spacing: 4

                        Caption { width: parent.width; height: 40; term: QT_TR_NOOP("Prizes of the round") }
                        PrizeRow { placeTerm: QT_TR_NOOP("1st"); coinName: "prizeCoin1"; gemName: "prizeGem1" }
                        PrizeRow { placeTerm: QT_TR_NOOP("2nd - 3rd"); coinName: "prizeCoin2"; gemName: "prizeGem2" }
                        PrizeRow { placeTerm: QT_TR_NOOP("4th - 10th"); coinName: "prizeCoin3"; gemName: "prizeGem3" }
                        Row {
                            spacing: Theme.gap
                            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight

                            Label { width: 150; height: 50; align: Text.AlignLeft; color: Theme.mutedText; term: QT_TR_NOOP("Honor") }
                            Stat { objectName: "prizeHonor"; anchors.verticalCenter: parent.verticalCenter; icon: "globe"; iconColor: Theme.info }
                        }
                    }
                }
                Button { objectName: "ranking"; width: parent.width; icon: "ranking"; term: QT_TR_NOOP("Ranking") }
                Button { objectName: "fight"; width: parent.width; icon: "attack"; kind: Button.Primary; term: QT_TR_NOOP("Fight") }
            }

            // The ranking
            Panel {
                objectName: "rankingList"
                anchors { left: parent.left; top: parent.top; margins: Theme.margin; topMargin: 128 + Theme.margin }
                width: 740
                height: 10 * 88 + 40
                visible: false

                Column {
                    anchors { fill: parent; margins: 20 }
                    spacing: 4

                    TagTeamRankRow { objectName: "rank0"; rank: "1" }
                    TagTeamRankRow { objectName: "rank1"; rank: "2" }
                    TagTeamRankRow { objectName: "rank2"; rank: "3" }
                    TagTeamRankRow { objectName: "rank3"; rank: "4" }
                    TagTeamRankRow { objectName: "rank4"; rank: "5" }
                    TagTeamRankRow { objectName: "rank5"; rank: "6" }
                    TagTeamRankRow { objectName: "rank6"; rank: "7" }
                    TagTeamRankRow { objectName: "rank7"; rank: "8" }
                    TagTeamRankRow { objectName: "rank8"; rank: "9" }
                    TagTeamRankRow { objectName: "rank9"; rank: "10" }
                }
            }
        }

        // Naming a new team
        Popup {
            objectName: "createName"
            titleTerm: QT_TR_NOOP("Create team")
            visible: false
            panelHeight: 560

            Caption { width: parent.width; height: 50; term: QT_TR_NOOP("Team name, 3 to 20 letters") }
            Button {
                objectName: "nameBox"
                y: 80
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                icon: "edit"
                Label { objectName: "typedName"; anchors.fill: parent; anchors.leftMargin: 90; anchors.rightMargin: 30; size: Theme.buttonText; bold: true; visible: false }
            }
            Button { objectName: "confirm"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 400; kind: Button.Primary; term: QT_TR_NOOP("Create") }
        }

        // The open teams
        Popup {
            objectName: "findScreen"
            titleTerm: QT_TR_NOOP("Open teams")
            accent: Theme.info
            visible: false
            panelWidth: 1100
            panelHeight: 900

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 900
                spacing: 12

                TagTeamFindRow { objectName: "find0" }
                TagTeamFindRow { objectName: "find1" }
                TagTeamFindRow { objectName: "find2" }
                TagTeamFindRow { objectName: "find3" }
                TagTeamFindRow { objectName: "find4" }
            }
            Label {
                objectName: "emptyFind"
                anchors { top: parent.top; topMargin: 160; horizontalCenter: parent.horizontalCenter }
                width: 800
                height: 200
                term: QT_TR_NOOP("No open teams yet. Look again in a moment.")
                size: Theme.buttonText
                color: Theme.mutedText
                wraps: true
                visible: false
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: Theme.margin

                IconButton { objectName: "previous"; icon: "left" }
                Title { objectName: "page"; width: 200; height: Theme.touchSize; size: Theme.buttonText }
                IconButton { objectName: "next"; icon: "right" }
            }
        }

        // Those who asked to join the player's team
        Popup {
            objectName: "creatorStatus"
            titleTerm: QT_TR_NOOP("Waiting for partner")
            visible: false
            panelWidth: 1100
            panelHeight: 900

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 900
                spacing: 12

                TagTeamApplicantRow { objectName: "applicant0" }
                TagTeamApplicantRow { objectName: "applicant1" }
                TagTeamApplicantRow { objectName: "applicant2" }
                TagTeamApplicantRow { objectName: "applicant3" }
                TagTeamApplicantRow { objectName: "applicant4" }
            }
            Button { objectName: "cancelTeam"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 420; kind: Button.Danger; term: QT_TR_NOOP("Cancel team") }
        }
        Prompt {
            objectName: "joinerStatus"
            titleTerm: QT_TR_NOOP("Applied")
            icon: "clock"
            messageTerm: QT_TR_NOOP("Your application waits for the team's answer.")
            confirmTerm: QT_TR_NOOP("OK")
        }

        // The formed team
        Popup {
            objectName: "teamStats"
            titleTerm: QT_TR_NOOP("Team")
            visible: false
            panelHeight: 560

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                spacing: Theme.gap

                Title { objectName: "statTeamName"; width: parent.width; height: 80; size: Theme.titleText; color: Theme.primary }
                Label { objectName: "statPlayerName"; width: parent.width; height: 60; size: Theme.buttonText }
                Label { objectName: "statPartnerName"; width: parent.width; height: 60; size: Theme.buttonText; color: Theme.info }
            }
        }
        Prompt {
            objectName: "leavePrompt"
            titleTerm: QT_TR_NOOP("Leave team")
            accent: Theme.danger
            icon: "warning"
            messageTerm: QT_TR_NOOP("The team ends for both of you.")
            cancelTerm: QT_TR_NOOP("Stay")
            confirmTerm: QT_TR_NOOP("Leave")
            confirmKind: Button.Danger
        }

        // The round's prize
        Prompt {
            objectName: "collectPrize"
            titleTerm: QT_TR_NOOP("Round over")
            icon: "trophy"
            messageTerm: QT_TR_NOOP("Your team's prize is ready.")
            confirmTerm: QT_TR_NOOP("Collect")
            room: 60

            Title { objectName: "rewardRank"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.touchSize + Theme.gap } width: 600; height: 60; size: Theme.buttonText; color: Theme.primary }
        }
    }
}
