import QtQuick
import Clank

Popup {
    objectName: "screenGroup"
    visible: false
    titleTerm: "Links"
    panelHeight: 660

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Button { objectName: "fanGroup"; width: 720; icon: "friends"; term: "Fan group" }
        Button { objectName: "fanChat"; width: 720; icon: "mail"; term: "Chat with other pilots" }
        Button { objectName: "game1"; width: 720; icon: "shop"; term: "Another game of ours" }
        Button { objectName: "game2"; width: 720; icon: "shop"; term: "And one more" }
    }
}
