import QtQuick
import Clank

// Asks before a purchase: what it is, what it gives and the price, with the button "buy". It starts hidden.
Popup {
    id: confirm

    property alias picture: art.source
    property alias iconName: emblem.name
    property alias iconColor: emblem.color
    property alias messageTerm: message.term
    property alias priceText: cost.text
    property alias priceIcon: cost.icon
    property alias buyTerm: buy.term

    visible: false
    panelWidth: 1240
    panelHeight: 700

    Picture { id: art; x: 0; y: 20; width: 420; height: 380 }
    Icon { id: emblem; x: 110; y: 110; size: 200 }
    Label {
        id: message

        x: 460
        y: 20
        width: parent.width - 460
        height: 300
        align: Text.AlignLeft
        wraps: true
    }
    Stat {
        id: cost

        objectName: "price"
        x: 460
        y: 340
        size: Theme.titleText
    }
    Button {
        id: buy

        objectName: "buy"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 460
        term: QT_TR_NOOP("Buy")
        kind: Button.Primary
    }
}
