import QtQuick
import Clank

// The current robot's name, and the choice of the three robots.
Item {
    Well {
        anchors { left: parent.left; right: edit.left; rightMargin: choices.spacing }
        height: edit.height

        Label {
            objectName: "robotName"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            size: Theme.buttonText
            bold: true
        }
    }
    IconButton { id: edit; objectName: "edit"; anchors.right: parent.right; icon: "edit" }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: choices

        readonly property real share: (width - 2 * spacing) / 3

        anchors { left: parent.left; right: parent.right; top: edit.bottom; topMargin: spacing }
        spacing: 12

        ChoiceButton { objectName: "robot1"; width: choices.share; icon: "robot"; text: "1" }
        ChoiceButton { objectName: "robot2"; width: choices.share; icon: "robot"; text: "2" }
        ChoiceButton { objectName: "robot3"; width: choices.share; icon: "robot"; text: "3" }
    }
}
