import QtQuick
import Clank

// The device's list of notifications that arrived, over every scene.
Page {
    screenLayer: Theme.curtainLayer + 30

    Popup {
        objectName: "notifications"
        titleTerm: QT_TR_NOOP("Notifications")
        accent: Theme.info
        panelWidth: 1240
        panelHeight: 900

        Label {
            objectName: "empty"
            anchors.centerIn: parent
            term: QT_TR_NOOP("No notifications")
            color: Theme.mutedText
        }
        Column {
            objectName: "rows"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: Theme.gap
        }
    }
}
