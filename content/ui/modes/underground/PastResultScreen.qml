import QtQuick
import Clank

// The calendar of the player's seasons, a year a page, dragged sideways.
Popup {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("Past seasons")
    panelWidth: 1760
    panelHeight: 960
    visible: false

    TouchArea {
        objectName: "pastViewport"
        anchors.fill: parent

        ClipArea {
            anchors.fill: parent

            Item {
                objectName: "pastStrip"
                width: parent.width
                height: parent.height
            }
        }
    }
    Button {
        objectName: "pastFirstYear"
        anchors { left: parent.left; bottom: parent.bottom; bottomMargin: -Theme.gap - 20 }
        width: 260
        height: 72
        icon: "left"
        text: "2020"
        textSize: Theme.bodyText
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.gap }
        height: 40
        term: QT_TR_NOOP("Drag sideways for other years")
        size: Theme.smallText
        color: Theme.mutedText
    }
}
