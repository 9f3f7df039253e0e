import QtQuick
import Clank

// The strip along the top of a page, with the button "back" and the label "title". In a right-to-left language they
// stand at the right, and the button points right.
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
        // From the edge behind the button to a little past the end of the title.
        readonly property real reach: Theme.mirrored ? header.width - title.x - title.width : title.x

        x: Theme.mirrored ? header.width + 20 - width : -20
        y: header.height - 6
        width: reach + title.contentWidth + 80
        height: 8
        slant: Theme.mirrored ? -8 : 8
        color: Theme.primary
    }
    IconButton {
        id: back

        objectName: "back"
        x: Theme.mirrored ? header.width - Theme.margin - width : Theme.margin
        y: 18
        width: 120
        icon: Theme.mirrored ? "forward" : "back"
    }
    Title {
        id: title

        readonly property real room: Theme.margin + (back.visible ? back.width + 32 : 0)

        objectName: "title"
        x: Theme.mirrored ? header.width - room - width : room
        width: header.width * 0.45 - room
        height: header.height - 4
        align: Text.AlignLeft
    }
}
