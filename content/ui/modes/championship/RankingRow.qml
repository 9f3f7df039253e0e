import QtQuick
import Clank

// One place of a ladder: the place, the pilot, the score and, on other players' rows, a challenge.
Item {
    id: row

    property bool isPlayer: false
    property string pointsIcon: "trophy"

    width: 960
    height: 128

    Plate {
        anchors.fill: parent
        cut: 14
        minorCut: 4
        color: row.isPlayer ? Qt.alpha(Theme.primary, 0.28) : Qt.alpha(Theme.raised, 0.55)
        borderWidth: row.isPlayer ? 3 : 1.5
        borderColor: row.isPlayer ? Theme.primary : Qt.alpha(Theme.edge, 0.6)
    }
    Title {
        objectName: "rank"
        x: 12
        width: 96
        height: parent.height
        size: 60
        color: row.isPlayer ? Theme.primary : Theme.text
    }
    Label {
        objectName: "name"
        x: 120
        // Up to the mastery mark, or to the points where the row has none.
        width: (mastery.visible ? mastery.x : points.x) - x - Theme.gap
        height: parent.height
        align: Text.AlignLeft
        size: Theme.buttonText
        // A long pilot name is cut short rather than shrunk past reading size.
        minimumPixelSize: Theme.smallText
        bold: row.isPlayer
    }
    Plate {
        id: mastery

        objectName: "mastery"
        x: row.width - 412
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 60
        cut: 10
        color: Qt.alpha(Theme.legendary, 0.22)
        borderWidth: 1.5
        borderColor: Theme.legendary

        Stat { objectName: "masteryLevel"; anchors.centerIn: parent; icon: "crown"; iconColor: Theme.legendary; size: Theme.smallText }
    }
    Stat {
        id: points

        objectName: "points"
        anchors { right: fight.visible ? fight.left : parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        icon: row.pointsIcon
        iconColor: row.pointsIcon === "trophy" ? Theme.primary : Theme.info
        size: Theme.buttonText
    }
    Button {
        id: fight

        objectName: "challenge"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        width: 200
        height: Theme.touchSize
        kind: Button.Primary
        icon: "attack"
        term: QT_TR_NOOP("Fight")
        textSize: Theme.bodyText
        visible: false
    }
}
