import QtQuick
import Clank

// The slot of a weapon or chip. It may reach over the robot, and has its tile at the outer end.
TouchArea {
    id: slot

    property bool tileOnRight: false
    property real tileY: (height - tile.height) / 2

    width: tile.width
    height: tile.height

    Panel {
        id: tile

        objectName: "indicator"
        x: slot.tileOnRight ? slot.width - width : 0
        y: slot.tileY
        width: 200
        height: 180
        color: Qt.alpha(Theme.panel, 0.85)

        RarityGlow { x: 15; width: 170; height: 150 }
        Picture { objectName: "picture"; x: 30; y: 6; width: 140; height: 122 }
        Title { objectName: "prompt"; x: 20; y: 16; width: 160; height: 116; term: QT_TR_NOOP("Drag here"); wraps: true; size: Theme.bodyText; color: Theme.info }
        Label { objectName: "caption"; x: 10; y: 106; width: 180; height: 72; wraps: true; size: Theme.smallText }
        DropHint {}
        Plate { objectName: "hoverMark"; anchors.fill: parent; visible: false; cut: Theme.cut; minorCut: 5; color: Qt.alpha(Theme.info, 0.35) }
    }
}
