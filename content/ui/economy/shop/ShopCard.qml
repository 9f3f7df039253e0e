import QtQuick
import Clank

// One offer on the shop's strip: a picture, a name, what it gives and its price. It has the label "price".
Button {
    id: card

    property alias picture: art.source
    property alias iconName: emblem.name
    property alias iconColor: emblem.color
    property alias titleTerm: heading.term
    property alias titleText: heading.text
    property alias detailTerm: detail.term
    property alias detailText: detail.text
    property alias priceText: cost.text
    property alias priceIcon: cost.icon
    property color accent: Theme.edge

    width: 380
    height: 620

    Plate {
        x: 16
        y: 16
        width: card.width - 32
        height: 300
        cut: 16
        color: Theme.well
        borderWidth: 2
        borderColor: card.accent
    }
    Picture { id: art; x: 36; y: 30; width: card.width - 72; height: 272 }
    Icon { id: emblem; x: (card.width - size) / 2; y: 86; size: 160 }
    Title { id: heading; x: 20; y: 330; width: card.width - 40; height: 64; size: Theme.buttonText }
    Label {
        id: detail

        x: 24
        y: 396
        width: card.width - 48
        height: 96
        size: Theme.smallText
        color: Theme.mutedText
        wraps: true
    }
    Stat {
        id: cost

        objectName: "price"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
        size: Theme.buttonText
    }
}
