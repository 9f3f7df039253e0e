import QtQuick
import Clank

// One place of the round's ranking; the player's own team is picked out.
Item {
    id: row

    property alias rank: place.text

    width: 700
    height: 84

    Plate {
        anchors.fill: parent
        cut: 12
        color: Qt.alpha(Theme.raised, 0.45)
        borderWidth: 1.5
        borderColor: Qt.alpha(Theme.edge, 0.6)
    }
    Plate {
        objectName: "playerMark"
        anchors.fill: parent
        cut: 12
        color: Qt.alpha(Theme.primary, 0.28)
        borderWidth: 3
        borderColor: Theme.primary
        visible: false
    }
    Title { id: place; objectName: "rank"; x: 8; width: 80; height: parent.height; size: Theme.buttonText }
    Label {
        objectName: "name"
        x: 100
        width: 440
        height: parent.height
        size: Theme.bodyText
        align: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    Stat {
        objectName: "wins"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        icon: "trophy"
        iconColor: Theme.primary
        size: Theme.bodyText
    }
}
