import QtQuick
import Clank

// The slot of a body part. All of the robot takes the drop, and a frame shows where the part goes.
TouchArea {
    id: slot

    property string picture
    // In the robot's metres, from the floor.
    property real frameWidth
    property real frameBottom
    property real frameTop
    readonly property real metre: parent.height / 4.55

    anchors.centerIn: parent
    width: 760
    height: metre * 2.3

    Item {
        objectName: "indicator"
        x: (slot.width - width) / 2
        y: slot.height / 2 + (1.11 - slot.frameTop) * slot.metre
        width: slot.frameWidth * slot.metre
        height: (slot.frameTop - slot.frameBottom) * slot.metre

        Well {
            objectName: "prompt"
            anchors.fill: parent
            cut: Theme.cut
            color: Qt.alpha(Theme.well, 0.55)
            borderWidth: 3
            borderColor: Theme.info

            Picture {
                anchors { fill: parent; margins: 10; bottomMargin: 44 }
                source: slot.picture ? "pictures/parts/" + slot.picture + ".png" : ""
                color: Qt.alpha(Theme.info, 0.5)
            }
            Title { x: 10; y: parent.height - 48; width: parent.width - 20; height: 40; term: QT_TR_NOOP("Drag here"); size: Theme.bodyText; color: Theme.info; outlined: true }
        }
        DropHint {}
    }
}
