import QtQuick
import Clank

// One opponent of the tournament's ladder: its step, its head, its stars and its name. Beaten ones are greyed, and
// the next one is framed.
Panel {
    width: 256
    height: 430
    cut: 26

    Well {
        anchors { fill: parent; margins: 12; bottomMargin: 150 }
        color: Theme.edge
        shade: 0.5

        Picture { objectName: "picture"; anchors { fill: parent; margins: 16 } }
        Badge { objectName: "step"; x: 8; y: 8; color: Theme.raised }
    }
    StarUI { objectName: "stars"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 92 } size: 36 }
    Label {
        objectName: "name"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: 64
        size: Theme.smallText
        bold: true
        wraps: true
    }
    Item {
        objectName: "nextMark"
        anchors.fill: parent
        visible: false

        Plate { anchors.fill: parent; cut: 26; minorCut: 5; color: "transparent"; borderWidth: 5; borderColor: Theme.primary; glow: 24; glowColor: Qt.alpha(Theme.primary, 0.45) }
        Badge { anchors { right: parent.right; top: parent.top; margins: 18 } term: QT_TR_NOOP("Next"); color: Theme.primary; textColor: Theme.darkText }
    }
}
