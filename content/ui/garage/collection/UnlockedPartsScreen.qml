import QtQuick
import Clank

Page {
    component Category: Button {
        property alias picture: sample.source
        property alias titleTerm: title.term

        width: 620
        height: 640

        Picture { id: sample; anchors { fill: parent; margins: 60; bottomMargin: 160 } }
        Title { id: title; x: Theme.margin; y: 500; width: parent.width - 2 * x; height: 90; size: 64 }
    }
    component Mark: Stat { size: Theme.smallText; color: Theme.mutedText }

    objectName: "screenGroup"
    visible: false

    TouchArea { anchors.fill: parent }
    Backdrop {}
    Header { titleTerm: QT_TR_NOOP("Collection") }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        objectName: "categories"
        anchors { centerIn: parent; verticalCenterOffset: 64 }
        spacing: 80

        Category { objectName: "robotParts"; titleTerm: QT_TR_NOOP("Robot parts"); picture: "pictures/parts/Head/Ronin.png" }
        Category { objectName: "weapons"; titleTerm: QT_TR_NOOP("Weapons"); picture: "pictures/parts/Weapon/Axe.png" }
    }
    Item {
        objectName: "pageView"
        anchors { centerIn: parent; verticalCenterOffset: 64 }
        width: 1820
        height: 900

        Grid { objectName: "cells"; width: parent.width; columns: 4; spacing: Theme.gap }
        Stat {
            objectName: "unlockedCount"
            anchors.verticalCenter: pager.verticalCenter
            icon: "unlock"
            iconColor: Theme.primary
            size: Theme.buttonText
        }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            id: pager

            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }

            IconButton { objectName: "previousPage"; width: 160; icon: Theme.mirrored ? "right" : "left" }
            Title { objectName: "page"; width: 220; height: Theme.touchSize }
            IconButton { objectName: "nextPage"; width: 160; icon: Theme.mirrored ? "left" : "right" }
        }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { right: parent.right; verticalCenter: pager.verticalCenter }
            spacing: Theme.margin

            Mark { icon: "star"; iconColor: Theme.legendary; text: qsTr("Main league") }
            Mark { icon: "starUnderground"; iconColor: Theme.omega; text: qsTr("Underground") }
        }
    }
}
