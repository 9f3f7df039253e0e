import QtQuick
import Clank

// The controls keep to the bottom, so that the robot shows above them.
Page {
    id: paint

    property int group: 0
    property bool isSecondary: false

    component Group: ChoiceButton { width: 232; textSize: Theme.bodyText }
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
    Panel {
        id: controls

        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 1840
        height: 328

        Grid {
            id: groups

            x: 28
            y: 20
            columns: 3
            spacing: 12

            Group { objectName: "paintOverall"; term: "Overall"; chosen: paint.group === 0 }
            Group { objectName: "paintHead"; term: "Head"; chosen: paint.group === 1 }
            Group { objectName: "paintCore"; term: "Core"; chosen: paint.group === 2 }
            Group { objectName: "paintArm"; term: "Arm"; chosen: paint.group === 3 }
            Group { objectName: "paintLeg"; term: "Leg"; chosen: paint.group === 4 }
        }
        Row {
            anchors { left: groups.left; top: groups.bottom; topMargin: spacing }
            spacing: 12

            Group { objectName: "primary"; width: 354; term: "Primary"; kind: paint.isSecondary ? Button.Plain : Button.Info }
            Group { objectName: "secondary"; width: 354; term: "Secondary"; kind: paint.isSecondary ? Button.Info : Button.Plain }
        }
        Column {
            anchors { left: groups.right; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: 8

            SliderUI { objectName: "red"; width: 790; barColor: Theme.danger }
            SliderUI { objectName: "green"; width: 790; barColor: Theme.good }
            SliderUI { objectName: "blue"; width: 790; barColor: Theme.rare }
        }
        Button {
            objectName: "resetColor"
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            width: 210
            kind: Button.Danger
            term: "Reset"
            textSize: Theme.bodyText
        }
    }
}
