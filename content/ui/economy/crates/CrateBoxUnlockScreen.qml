import QtQuick
import Clank

// A crate that is not ready yet: start its unlock, or open it now for gems; while it unlocks, an ad takes time off.
Popup {
    component Caption: Label {
        width: 360
        height: 40
        size: Theme.smallText
        color: Theme.mutedText
    }

    objectName: "screenGroup"
    panelWidth: 1160
    panelHeight: 660
    visible: false

    Picture {
        objectName: "crateImage"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
        width: 380
        height: 380
        source: "pictures/crates/Normal.png"
    }
    Column {
        id: facts

        anchors { left: parent.left; leftMargin: 420; right: parent.right; top: parent.top }
        spacing: 8

        Label { objectName: "description"; width: parent.width; size: Theme.bodyText; align: Text.AlignLeft; term: QT_TR_NOOP("Get 5 Robot Parts") }
        Label {
            objectName: "timeNeeded"
            width: parent.width
            size: Theme.buttonText
            bold: true
            align: Text.AlignLeft
            color: Theme.info
        }
    }
    Button {
        objectName: "unlock"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 460
        height: 120
        kind: Button.Primary
        icon: "clock"
        term: QT_TR_NOOP("Start unlocking")
    }
    Item {
        objectName: "skipTimer"
        anchors { left: facts.left; right: parent.right; top: facts.bottom; bottom: parent.bottom }
        visible: false

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { left: parent.left; top: parent.top; topMargin: 10 }
            spacing: 16

            Icon { name: "clock"; size: 56; color: Theme.primary }
            Title { objectName: "countdown"; width: 320; height: 60; size: 54; align: Text.AlignLeft; color: Theme.primary }
        }
        Caption {
            anchors { left: parent.left; bottom: watchAd.top; bottomMargin: 6 }
            width: watchAd.width
            term: QT_TR_NOOP("Watch an ad")
        }
        Button {
            id: watchAd

            objectName: "watchAd"
            anchors { left: parent.left; bottom: parent.bottom }
            width: 340
            height: 110
            kind: Button.Info
            icon: "video"
            term: QT_TR_NOOP("- 30 min")
        }
        Caption {
            anchors { right: parent.right; bottom: skipPay.top; bottomMargin: 6 }
            width: skipPay.width
            term: QT_TR_NOOP("Open now")
        }
        Button {
            id: skipPay

            objectName: "payGem"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 300
            height: 110
            kind: Button.Primary
            icon: "gem"
            iconColor: "white"
            text: "40"
        }
    }
    Item {
        objectName: "anotherUnlocking"
        anchors { left: facts.left; right: parent.right; top: facts.bottom; bottom: parent.bottom }
        visible: false

        Label {
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20 }
            height: 90
            wraps: true
            size: Theme.bodyText
            align: Text.AlignLeft
            color: Theme.mutedText
            term: QT_TR_NOOP("Another crate is unlocking. Open this one now, or wait your turn.")
        }
        Caption {
            anchors { right: parent.right; bottom: otherPay.top; bottomMargin: 6 }
            width: otherPay.width
            term: QT_TR_NOOP("Open now")
        }
        Button {
            id: otherPay

            objectName: "payGem"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 300
            height: 110
            kind: Button.Primary
            icon: "gem"
            iconColor: "white"
            text: "40"
        }
    }
}
