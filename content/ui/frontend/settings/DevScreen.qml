import QtQuick
import Clank

Popup {
    objectName: "screenGroup"
    visible: false
    titleTerm: QT_TR_NOOP("Links")
    panelHeight: 660

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Button { objectName: "fanGroup"; width: 720; icon: "friends"; term: QT_TR_NOOP("Fan group") }
        Button { objectName: "fanChat"; width: 720; icon: "mail"; term: QT_TR_NOOP("Chat with other pilots") }
        Button { objectName: "game1"; width: 720; icon: "shop"; term: QT_TR_NOOP("Another game of ours") }
        Button { objectName: "game2"; width: 720; icon: "shop"; term: QT_TR_NOOP("And one more") }
    }
}
