import QtQuick
import Clank

// The players around the player on the legend rank.
Popup {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("Legend board")
    panelWidth: 1240
    panelHeight: 1000
    visible: false

    Column {
        objectName: "legendRows"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
    }
    Item {
        objectName: "legendLoading"
        anchors.fill: parent
        visible: false

        Spinner { anchors.centerIn: parent; width: 140; height: 140 }
    }
    Item { objectName: "legendError"; visible: false }
}
