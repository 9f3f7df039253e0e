import QtQuick
import Clank

// One model in the collection book.
Panel {
    width: 440
    height: 384

    Well {
        anchors { fill: parent; margins: 12; bottomMargin: 136 }
        // Light enough for a black silhouette.
        color: Theme.edge
        shade: 0.5

        Picture { objectName: "picture"; anchors { fill: parent; margins: 8 } }
        Column {
            x: 16
            y: 16
            spacing: 8

            Icon { objectName: "baseMark"; size: 40; name: "star"; color: Theme.legendary }
            Icon { objectName: "undergroundMark"; size: 40; name: "starUnderground"; color: Theme.omega }
        }
    }
    Label { objectName: "partName"; x: 16; y: 252; width: parent.width - 2 * x; height: 48; bold: true }
    Label {
        objectName: "description"
        x: 16
        y: 300
        width: parent.width - 2 * x
        height: 72
        wraps: true
        size: Theme.smallText
        color: Theme.mutedText
    }
}
