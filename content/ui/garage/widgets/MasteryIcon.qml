import QtQuick
import Clank

// A crown over the number of reincarnations, hidden for none.
Item {
    id: mastery

    width: 72
    height: width

    Plate {
        objectName: "masteryBadge"
        anchors.fill: parent
        visible: false
        cut: mastery.width / 5
        minorCut: mastery.width / 5
        color: Qt.darker(Theme.ultimate, 2)
        shade: 0.35
        borderWidth: 2.5
        borderColor: Theme.legendary

        Icon { x: (mastery.width - size) / 2; y: 4; size: mastery.width * 0.45; name: "crown"; color: Theme.legendary }
        Label {
            objectName: "masteryLevel"
            anchors { fill: parent; margins: 4; topMargin: mastery.height * 0.42 }
            bold: true
        }
    }
}
