import QtQuick
import Clank

// A panel that eases in over a dimmed screen, with the label "title" and the button "close".
// Items put in it go in the space below the title.
Dimmer {
    id: popup

    default property alias content: body.data
    property int screenLayer: Theme.popupLayer
    property alias titleTerm: title.term
    property alias closable: close.visible
    property color accent: Theme.primary
    property real panelWidth: 1040
    property real panelHeight: 640

    Clip {
        anchors.centerIn: parent
        width: popup.panelWidth
        height: popup.panelHeight
        motion: Clip.PopIn
        amount: 0.6
        duration: 0.28

        Panel {
            anchors.fill: parent
            color: Theme.panel
            cut: 40
            glow: 60
        }
        Well {
            id: band

            x: 10
            y: 10
            width: parent.width - 20
            height: 108
            cut: 34
            borderWidth: 0
        }
        Plate {
            anchors { horizontalCenter: band.horizontalCenter; verticalCenter: band.bottom }
            width: title.contentWidth + 100
            height: 6
            slant: 6
            color: popup.accent
            glow: 12
            glowColor: Qt.alpha(popup.accent, 0.35)
        }
        Title {
            id: title

            objectName: "title"
            anchors { fill: band; leftMargin: 150; rightMargin: 150 }
        }
        Item {
            id: body

            anchors { fill: parent; margins: Theme.margin; topMargin: band.height + Theme.margin }
        }
        IconButton {
            id: close

            objectName: "close"
            anchors { right: band.right; rightMargin: 36; verticalCenter: band.verticalCenter }
            icon: "close"
        }
    }
}
