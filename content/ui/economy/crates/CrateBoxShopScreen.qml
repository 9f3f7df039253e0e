import QtQuick
import Clank

// Buys a plain crate into an empty slot of the rack.
Popup {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("Buy a crate")
    panelWidth: 960
    panelHeight: 620
    visible: false

    Picture {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 340
        height: 340
        source: Theme.underground ? "pictures/crates/UGNormal.png" : "pictures/crates/Normal.png"
    }
    Column {
        anchors { left: parent.left; leftMargin: 380; right: parent.right; top: parent.top; topMargin: 20 }
        spacing: 12

        Title { width: parent.width; size: Theme.buttonText; align: Text.AlignLeft; term: Theme.underground ? QT_TR_NOOP("Underground Crate") : QT_TR_NOOP("Normal Crate") }
        Label {
            width: parent.width
            align: Text.AlignLeft
            color: Theme.mutedText
            term: Theme.underground ? QT_TR_NOOP("Get 5 Underground Robot Parts") : QT_TR_NOOP("Get 5 Robot Parts")
        }
    }
    Button {
        objectName: "buy"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 360
        height: 120
        kind: Button.Primary
        icon: "gem"
        iconColor: "white"
        text: "10"
    }
}
