import QtQuick
import Clank

// The simulated store's purchase sheet. It says plainly that no money changes hands.
Dimmer {
    property int screenLayer: Theme.storeLayer

    Clip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 1240
        height: 620
        motion: Clip.SlideUp
        amount: 0.5
        duration: 0.22

        Panel {
            anchors.fill: parent
            color: Theme.well
            cut: 40
            takesTouches: true
        }
        Column {
            objectName: "choice"
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                spacing: Theme.gap
                Icon { name: "warning"; size: 64; color: Theme.info }
                Label {
                    width: 1000
                    height: 64
                    term: QT_TR_NOOP("Simulated store: no money is charged")
                    color: Theme.info
                    size: Theme.buttonText
                    bold: true
                    align: Text.AlignLeft
                }
            }
            Label {
                objectName: "product"
                width: parent.width
                height: 70
                size: Theme.titleText
                align: Text.AlignLeft
            }
            Label {
                objectName: "price"
                width: parent.width
                height: 50
                color: Theme.mutedText
                align: Text.AlignLeft
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                spacing: Theme.gap
                Button { objectName: "decline"; width: 560; term: QT_TR_NOOP("Try: payment declined") }
                Button { objectName: "defer"; width: 560; term: QT_TR_NOOP("Try: waits for approval") }
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                spacing: Theme.gap
                Button { objectName: "cancel"; width: 560; term: QT_TR_NOOP("Cancel") }
                Button { objectName: "buy"; width: 560; term: QT_TR_NOOP("Buy"); icon: "tick"; kind: Button.Primary }
            }
        }
        // What became of a payment that did not go through at once, as a store tells it.
        Column {
            objectName: "outcome"
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap
            visible: false

            Label {
                objectName: "outcomeTitle"
                width: parent.width
                height: 70
                size: Theme.titleText
                bold: true
                align: Text.AlignLeft
            }
            Label {
                objectName: "outcomeText"
                width: parent.width
                height: 250
                verticalAlignment: Text.AlignTop
                wraps: true
                align: Text.AlignLeft
            }
            Button { objectName: "ok"; anchors.right: parent.right; width: 560; term: QT_TR_NOOP("OK"); kind: Button.Primary }
        }
    }
}
