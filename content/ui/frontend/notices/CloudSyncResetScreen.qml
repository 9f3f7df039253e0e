import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Prompt {
        objectName: "screenGroup"
        closable: true
        titleTerm: QT_TR_NOOP("Load cloud save")
        icon: "refresh"
        messageTerm: QT_TR_NOOP("Something missing? Restart the menu, or replace the progress on this device with your cloud save.")
        cancelTerm: QT_TR_NOOP("Restart")
        confirmTerm: QT_TR_NOOP("Load")
    }
    Waiting { objectName: "waiting"; term: QT_TR_NOOP("Loading your cloud save") }
}
