import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Prompt {
        objectName: "screenGroup"
        closable: true
        titleTerm: "Load cloud save"
        icon: "refresh"
        messageTerm: "Something missing? Restart the menu, or replace the progress on this device with your cloud save."
        cancelTerm: "Restart"
        confirmTerm: "Load"
    }
    Waiting { objectName: "waiting"; term: "Loading your cloud save" }
}
