import QtQuick
import Clank

// The quick sell or quick fuse: it covers everything but the row. Items put in it go to the left of its controls.
Item {
    id: mode

    default property alias content: aside.data
    property alias titleTerm: title.term
    property alias hintTerm: hint.term
    property alias confirmTerm: confirm.term
    property real asideWidth: 0

    Dimmer {}
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }

        Item { id: aside; width: mode.asideWidth; height: 472 }
        Panel {
            width: 780
            height: 472

            Title { id: title; x: 40; y: 20; width: 700; height: 64 }
            Label { id: hint; x: 40; y: 88; width: 700; height: 96; wraps: true; color: Theme.mutedText }
            Well {
                x: 40
                y: 212
                width: 340
                height: 92

                Price { objectName: "total"; anchors.centerIn: parent }
            }
            Button { objectName: "selectAll"; x: 400; y: 210; term: QT_TR_NOOP("Select all"); textSize: Theme.bodyText }
            Button { objectName: "deselectAll"; x: 400; y: 210; term: QT_TR_NOOP("Deselect all"); textSize: Theme.bodyText }
            Button { objectName: "cancel"; x: 40; y: 340; term: QT_TR_NOOP("Cancel") }
            Button { id: confirm; objectName: "confirm"; x: 400; y: 340; kind: Button.Primary }
        }
    }
}
