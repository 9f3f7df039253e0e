import QtQuick
import Clank

// Told when the desktop has nothing to open a web page or a mail with: the address, to open elsewhere.
Popup {
    screenLayer: Theme.noticeLayer
    panelHeight: 600

    Label { objectName: "message"; width: parent.width; height: 80; wraps: true }
    Well {
        y: 100
        width: parent.width
        height: 140
        Label { objectName: "address"; anchors { fill: parent; margins: Theme.gap } wraps: true; color: Theme.info }
    }
    Button {
        objectName: "ok"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        term: QT_TR_NOOP("OK")
        kind: Button.Primary
    }
}
