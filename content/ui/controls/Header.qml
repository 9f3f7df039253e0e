import QtQuick
import Clank

// The strip along the top of a page, with the button "back" and the label "title".
Item {
    id: header

    property alias titleTerm: title.term
    property alias hasBack: back.visible

    width: parent.width
    height: 128

    Plate {
        anchors { fill: parent; margins: -4; bottomMargin: 0 }
        color: Theme.panel
        shade: 0.4
        borderWidth: 2
        borderColor: Theme.edge
        glow: 24
        glowColor: Theme.shadow
    }
    Plate {
        x: -20
        y: header.height - 6
        width: title.x + title.contentWidth + 80
        height: 8
        slant: 8
        color: Theme.primary
    }
    IconButton {
        id: back

        objectName: "back"
        x: Theme.margin
        y: 18
        width: 120
        icon: "back"
    }
    Title {
        id: title

        objectName: "title"
        x: back.x + (back.visible ? back.width + 32 : 0)
        width: header.width * 0.45 - x
        height: header.height - 4
        horizontalAlignment: Text.AlignLeft
    }
}
