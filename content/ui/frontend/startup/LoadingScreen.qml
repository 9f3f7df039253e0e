import QtQuick
import Clank

// Two blast doors that meet in the middle.
TouchArea {
    property int screenLayer: Theme.curtainLayer

    objectName: "screenGroup"
    anchors.fill: parent

    component Door: ClipArea {
        id: door

        // -1 for the upper door, 1 for the lower.
        property int side
        property real gap

        y: (side > 0 ? height : 0) + side * gap * height
        width: parent.width
        height: parent.height / 2

        Item {
            y: door.side > 0 ? -door.height : 0
            width: door.width
            height: 2 * door.height

            Backdrop {}
            Rectangle { anchors.centerIn: parent; width: parent.width; height: 44; color: Theme.night }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors.centerIn: parent

                Repeater {
                    model: Math.ceil(door.width / 96) + 1

                    Item { width: 96; height: 32; Plate { width: 80; height: 32; slant: 32; color: Theme.primary } }
                }
            }
            Logo { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 50 } }
            Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: 170 } }
            Title {
                anchors { top: spinner.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                term: QT_TR_NOOP("Loading")
                size: Theme.bodyText
                color: Theme.mutedText
            }
        }
    }

    Clip {
        id: doors

        // "Loading_Enter" or "Loading_Exit".
        property string playing: "Loading_Enter"
        readonly property real gap: playing === "Loading_Exit" ? progress * progress : 1 - progress * progress

        objectName: "doors"
        anchors.fill: parent
        duration: 0.33
        playsWhenShown: false

        Door { side: -1; gap: doors.gap }
        Door { side: 1; gap: doors.gap }
    }
}
