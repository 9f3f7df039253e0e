import QtQuick
import Clank

// The road through the championship's tiers, dragged sideways, and the story's bosses along it.
Page {
    component Boss: Item {
        id: boss

        property bool beaten: false
        property alias nameTerm: name.term

        width: 150
        height: 150

        Well { anchors.fill: parent; color: Qt.alpha(Theme.raised, 0.6) }
        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -16; name: "robot"; size: 92; color: boss.beaten ? "white" : "black" }
        // The cross covers the face only, so that the name stays legible under it.
        Icon { objectName: "cross"; anchors.centerIn: parent; anchors.verticalCenterOffset: -16; name: "close"; size: 104; color: Theme.danger }
        Label { id: name; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 } height: 36; size: Theme.smallText }
    }

    objectName: "screenGroup"

    TouchArea { anchors.fill: parent }
    Backdrop {}
    Header { titleTerm: QT_TR_NOOP("Tier map") }
    TouchArea {
        objectName: "map"
        anchors { fill: parent; topMargin: 128 + 120; bottomMargin: 220 }

        ClipArea {
            anchors.fill: parent

            Item {
                objectName: "strip"
                width: parent.width
                height: parent.height

                Panel {
                    x: parent.width / 2 + 34 - width - 60
                    anchors.verticalCenter: parent.verticalCenter
                    width: 520
                    height: 360

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; name: "crown"; size: 110; color: Theme.legendary }
                    Title { y: 170; width: parent.width; height: 70; term: QT_TR_NOOP("The road to the top"); size: Theme.buttonText }
                    Label { x: Theme.gap; y: 240; width: parent.width - 2 * x; height: 90; term: QT_TR_NOOP("Finish in the top 3 of a round to move up a tier"); wraps: true; color: Theme.mutedText }
                }
                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    objectName: "cards"
                    x: parent.width / 2 + 34
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 40
                }
            }
        }
    }
    Panel {
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: bosses.width + 2 * Theme.gap + 260
        height: 170

        Title { x: Theme.gap; width: 240; height: parent.height; term: QT_TR_NOOP("Story bosses"); size: Theme.bodyText; color: Theme.mutedText; wraps: true }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            id: bosses

            x: 260 + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Boss { objectName: "boss0"; nameTerm: QT_TR_NOOP("Ronin") }
            Boss { objectName: "boss1"; nameTerm: QT_TR_NOOP("Bumblebee") }
            Boss { objectName: "boss2"; nameTerm: QT_TR_NOOP("Orca") }
            Boss { objectName: "boss3"; nameTerm: QT_TR_NOOP("Garuda") }
            Boss { objectName: "boss4"; nameTerm: QT_TR_NOOP("Viper") }
            Boss { objectName: "boss5"; nameTerm: QT_TR_NOOP("Champion") }
        }
    }
}
