import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Popup {
        objectName: "gameEvent"
        visible: false
        closable: false
        panelWidth: 1160
        panelHeight: 840

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            objectName: "crates"
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: ["Normal", "Legendary", "Super"]

                Picture { required property string modelData; width: 240; height: 240; source: "pictures/crates/" + modelData + ".png" }
            }
        }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            objectName: "stars"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            Icon { y: 80; size: 120; name: "star"; color: Theme.info }
            Icon { y: 10; size: 210; name: "trophy"; color: Theme.primary }
            Icon { y: 80; size: 120; name: "star"; color: Theme.info }
        }
        Title { id: headline; objectName: "headline"; y: 245; width: parent.width; height: 80; size: 64; color: Theme.primary }
        Label {
            objectName: "body"
            anchors { top: headline.bottom; bottom: confirm.top; bottomMargin: Theme.gap }
            width: parent.width
            wraps: true
        }
        Button {
            id: confirm

            objectName: "confirm"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            term: QT_TR_NOOP("OK")
            kind: Button.Primary
        }
    }
    Prompt { objectName: "screenGroup"; titleTerm: QT_TR_NOOP("Message"); accent: Theme.info; icon: "mail"; confirmTerm: QT_TR_NOOP("OK"); panelHeight: 700 }
}
