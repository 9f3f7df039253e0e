import QtQuick
import Clank

Page {
    component Skills: Grid { width: 1060; columns: 3; spacing: Theme.gap }
    component Bonus: Title { width: 190; height: 90; size: 64; font.capitalization: Font.MixedCase }

    objectName: "screenGroup"
    visible: false

    TouchArea { anchors.fill: parent }
    Backdrop {}
    Header { titleTerm: QT_TR_NOOP("Pilot skills") }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 64 }
        width: 1840
        height: 860

        TouchArea {
            objectName: "pages"
            width: 1180
            height: parent.height

            ClipArea {
                anchors.fill: parent

                Item {
                    objectName: "strip"
                    width: parent.width
                    height: parent.height

                    Skills { objectName: "page0" }
                    Skills { objectName: "page1"; x: 1100 }
                    Skills { id: lastPage; objectName: "page2"; x: 2200 }
                    Plate {
                        objectName: "unlockBlocker"
                        anchors.fill: lastPage
                        cut: Theme.cut
                        color: Theme.dim
                        takesTouches: true

                        Panel {
                            anchors.centerIn: parent
                            width: 760
                            height: 140

                            Title { anchors { fill: parent; margins: Theme.gap } term: QT_TR_NOOP("Unlocks at mastery 5"); color: Theme.legendary }
                        }
                    }
                }
            }
        }
        Panel {
            id: points

            anchors.right: parent.right
            width: 620
            height: 128

            Title { x: 28; y: 8; width: parent.width - 2 * x; height: 36; align: Text.AlignLeft; term: QT_TR_NOOP("Skill points"); size: Theme.smallText; color: Theme.mutedText }
            Stat { objectName: "pointsLeft"; x: 28; y: 50; icon: "pilot"; iconColor: Theme.info; size: Theme.titleText }
            Button {
                id: reset

                objectName: "resetSkills"
                // Below the caption, which may take the whole width.
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gap; bottomMargin: 12 }
                width: 310
                height: 68
                icon: "refresh"
                term: QT_TR_NOOP("Reset")
                textSize: Theme.bodyText
            }
        }
        Panel {
            anchors { left: points.left; right: points.right; top: points.bottom; topMargin: Theme.gap; bottom: parent.bottom }

            Picture { objectName: "skillIcon"; anchors.horizontalCenter: parent.horizontalCenter; y: 32; width: 150; height: 150 }
            Title { objectName: "skillName"; x: 28; y: 192; width: parent.width - 2 * x; height: 70 }
            Label { objectName: "skillDescription"; x: 40; y: 262; width: parent.width - 2 * x; height: 110; wraps: true; color: Theme.mutedText }
            Well {
                x: 28
                y: 390
                width: parent.width - 2 * x
                height: 170

                Item {
                    objectName: "nextLevel"
                    anchors.fill: parent

                    Bonus { objectName: "currentBonus"; x: 40; y: 10 }
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 30; name: "right"; color: Theme.mutedText }
                    Bonus { objectName: "nextBonus"; x: parent.width - width - 40; y: 10; color: Theme.good }
                    Row {
                        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 108
                        spacing: Theme.gap

                        Label { height: cost.height; term: QT_TR_NOOP("Cost"); color: Theme.mutedText }
                        Stat { id: cost; objectName: "pointsNeeded"; icon: "pilot"; iconColor: Theme.info }
                    }
                }
                Item {
                    objectName: "maxLevel"
                    anchors.fill: parent

                    Bonus { objectName: "maxBonus"; y: 10; width: parent.width; color: Theme.primary }
                    Label { y: 108; width: parent.width; term: QT_TR_NOOP("Top level"); color: Theme.mutedText }
                }
            }
            Button {
                objectName: "upgrade"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }
                kind: Button.Primary
                icon: "up"
                term: QT_TR_NOOP("Upgrade")
            }
        }
    }
    Prompt {
        objectName: "resetScreen"
        titleTerm: QT_TR_NOOP("Reset skills")
        icon: "refresh"
        messageTerm: QT_TR_NOOP("Take back every skill point you have spent?")
        cancelTerm: QT_TR_NOOP("Cancel")
        confirmTerm: QT_TR_NOOP("Reset")
        room: 80

        Price {
            objectName: "resetPrice"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
            currency: Price.Gems
            size: Theme.titleText
        }
    }
}
