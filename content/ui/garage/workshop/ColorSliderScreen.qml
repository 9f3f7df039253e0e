import QtQuick
import Clank

// The controls keep to the bottom corners: the robot shows between them, and a drag above them turns it.
Page {
    id: paint

    property int group: 0
    property bool isSecondary: false

    component Group: ChoiceButton { width: 270; textSize: Theme.bodyText }
    component Controls: Panel {
        anchors { bottom: parent.bottom; margins: Theme.gap }
        width: 592
        height: 324
    }
    component Channel: SliderUI {
        id: channel

        x: 52
        width: 496

        Plate { x: -48; y: 26; width: 36; height: 36; cut: 8; color: channel.barColor }
    }
    component Caption: Title { width: 420; height: 70; align: Text.AlignLeft; outlined: true }

    objectName: "screenGroup"
    visible: false

    IconButton { objectName: "back"; x: Theme.margin; y: 18; width: 120; icon: "back" }
    Column {
        anchors { left: controls.left; bottom: controls.top; margins: Theme.gap }

        Clip {
            objectName: "currentPartClip"
            width: 420
            height: 80
            motion: Clip.SlideLeft

            Caption { objectName: "currentPart"; size: 72; height: 80 }
        }
        Clip {
            objectName: "partTypeClip"
            width: 420
            height: 70
            motion: Clip.SlideLeft

            Caption { objectName: "partType"; color: Theme.primary }
        }
    }
    Controls {
        id: controls

        anchors.left: parent.left

        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: 8

            Group { objectName: "paintOverall"; term: QT_TR_NOOP("Overall"); chosen: paint.group === 0 }
            Group { objectName: "resetColor"; term: QT_TR_NOOP("Reset"); kind: Button.Danger }
            Group { objectName: "paintHead"; term: QT_TR_NOOP("Head"); chosen: paint.group === 1 }
            Group { objectName: "paintCore"; term: QT_TR_NOOP("Core"); chosen: paint.group === 2 }
            Group { objectName: "paintArm"; term: QT_TR_NOOP("Arm"); chosen: paint.group === 3 }
            Group { objectName: "paintLeg"; term: QT_TR_NOOP("Leg"); chosen: paint.group === 4 }
        }
    }
    Controls {
        anchors.right: parent.right
        height: 404

        Column {
            anchors.centerIn: parent
            spacing: 4

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                spacing: 8

                Group { objectName: "primary"; term: QT_TR_NOOP("Primary"); chosen: !paint.isSecondary }
                Group { objectName: "secondary"; term: QT_TR_NOOP("Secondary"); chosen: paint.isSecondary }
            }
            Channel { objectName: "red"; barColor: Theme.danger }
            Channel { objectName: "green"; barColor: Theme.good }
            Channel { objectName: "blue"; barColor: Theme.rare }
        }
    }
}
