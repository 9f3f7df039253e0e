import QtQuick
import Clank

// One title's card: its belt, who holds it, the player's wins and defends of it, and the challenge. The player's own
// belt glows in place of the one to win, with what each defend of it pays.
Panel {
    id: card

    // 0 the single fight, 1 the tag team, 2 three against three.
    property int title: 0
    readonly property string belt: "pictures/titles/" + ["BeltSingle", "BeltTagTeam", "BeltTrio"][title] + ".svg"

    component Count: Column {
        property alias icon: stat.icon
        property alias iconColor: stat.iconColor
        property alias valueName: stat.objectName
        property alias term: caption.term

        width: 150

        Stat { id: stat; anchors.horizontalCenter: parent.horizontalCenter; text: "0"; size: Theme.bodyText }
        Label { id: caption; width: parent.width; height: 34; size: Theme.smallText; color: Theme.mutedText }
    }

    width: 580
    height: 640
    cut: 30

    Title { objectName: "title"; x: Theme.gap; y: 20; width: parent.width - 2 * x; height: 60; size: Theme.buttonText; color: Theme.primary }

    Item {
        objectName: "belts"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        width: 360
        height: 180

        Picture { anchors.fill: parent; source: card.belt }
    }
    Item {
        objectName: "holderBonus"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        width: 360
        height: 180
        visible: false

        Picture { anchors { fill: parent; margins: -40 } source: "pictures/leagues/Glow.svg" }
        Picture { anchors.fill: parent; source: card.belt }
        Badge { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 } term: QT_TR_NOOP("Your belt"); color: Theme.primary; textColor: Theme.darkText }
    }

    Well {
        id: holderPlate

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 }
        width: parent.width - 2 * Theme.margin
        height: 96

        Label { x: Theme.gap; y: 8; width: parent.width - 2 * x; height: 36; term: QT_TR_NOOP("Holder"); size: Theme.smallText; color: Theme.mutedText }
        Label { objectName: "holder"; x: Theme.gap; y: 40; width: parent.width - 2 * x; height: 50; size: Theme.buttonText; bold: true }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors { horizontalCenter: parent.horizontalCenter; top: holderPlate.bottom; topMargin: 14 }
        spacing: 20

        Count { valueName: "wins"; icon: "trophy"; iconColor: Theme.legendary; term: QT_TR_NOOP("Wins") }
        Count { valueName: "defends"; icon: "shield"; iconColor: Theme.info; term: QT_TR_NOOP("Defends") }
        Count { valueName: "streak"; icon: "crown"; iconColor: Theme.primary; term: QT_TR_NOOP("Streak") }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: Theme.gap

        Button { objectName: "challenge"; width: 380; kind: Button.Primary; icon: "attack"; term: QT_TR_NOOP("Challenge") }
        IconButton { objectName: "detail"; icon: "info"; kind: Button.Info }
    }
}
