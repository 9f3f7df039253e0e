import QtQuick
import Clank

// A part with its stars and tuning, or an amount of coins or gems.
Panel {
    id: view

    property int textSize: Theme.smallText
    property real tuneWidth: 150

    height: width * 1.15
    color: Theme.panel

    Well {
        id: frame

        anchors { fill: parent; margins: view.width * 0.04; bottomMargin: view.width * 0.23 }
        color: Qt.darker(Theme.raised, 1.3)
        shade: 0.5

        Picture { objectName: "rarityGlow"; anchors.fill: parent; source: "ui/theme/Rays.svg" }
        Picture { objectName: "picture"; anchors { fill: parent; margins: view.width * 0.07 } }
    }
    Label {
        id: amount

        objectName: "amount"
        anchors { left: frame.left; right: frame.right; top: frame.bottom; bottom: parent.bottom }
        size: view.width * 0.16
        bold: true
    }
    Item {
        objectName: "partGroup"
        anchors.fill: parent

        StarUI {
            objectName: "stars"
            x: (view.width - width) / 2
            y: amount.y + (amount.height - height) / 2
            size: view.width * 0.15
        }
        Label {
            objectName: "chipName"
            x: frame.x + 6
            y: amount.y - height
            width: frame.width - 12
            height: size * 1.5
            size: view.textSize
            bold: true
            outlined: true
        }
        Plate {
            objectName: "tune"
            x: frame.x
            y: frame.y
            width: view.tuneWidth
            height: view.textSize * 1.6
            cut: 12
            minorCut: 3

            Well {
                id: socket

                x: 3
                y: 3
                width: height
                height: parent.height - 6

                Picture { objectName: "tuneIcon"; anchors { fill: parent; margins: 4 } }
            }
            Label {
                objectName: "tuneText"
                anchors { fill: parent; leftMargin: socket.width + 4; rightMargin: 8 }
                size: view.textSize
                bold: true
                color: Theme.darkText
            }
        }
    }
}
