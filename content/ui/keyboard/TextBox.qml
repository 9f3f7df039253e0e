import QtQuick
import Clank

Dimmer {
    objectName: "beside"

    property int screenLayer: Theme.keyboardLayer

    Clip {
        anchors.centerIn: parent
        width: 1240
        height: 420
        motion: Clip.SlideUp
        amount: 0.4
        duration: 0.2

        Panel {
            objectName: "box"
            anchors.fill: parent
            color: Theme.panel
            takesTouches: true

            Label {
                objectName: "purpose"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; leftMargin: Theme.margin + 28 }
                height: 50
                align: Text.AlignLeft
                size: Theme.bodyText
                color: Theme.mutedText
            }
            Well {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.margin + 62 }
                height: 124
                borderWidth: 3
                borderColor: Theme.info

                TextInput {
                    id: line

                    objectName: "line"
                    anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
                    clip: true
                    rightPadding: 6
                    color: Theme.text
                    font.family: Theme.font
                    font.pixelSize: Theme.titleText
                    verticalAlignment: TextInput.AlignVCenter

                    Clip {
                        objectName: "caret"
                        x: line.cursorRectangle.x
                        anchors.verticalCenter: parent.verticalCenter
                        width: 4
                        height: 68
                        motion: Clip.Blink
                        duration: 1
                        loops: true

                        Plate { anchors.fill: parent; color: Theme.primary }
                    }
                }
            }
            Label {
                objectName: "count"
                x: Theme.margin + 28
                anchors.verticalCenter: buttons.verticalCenter
                color: Theme.mutedText
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                id: buttons

                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                spacing: Theme.gap

                Button { objectName: "cancel"; term: QT_TR_NOOP("Cancel") }
                Button { objectName: "confirm"; term: QT_TR_NOOP("OK"); icon: "tick"; kind: Button.Primary }
            }
        }
    }
}
