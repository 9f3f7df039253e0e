import QtQuick
import Clank

Page {
    // Over the notices, so that a player without a connection can still leave.
    screenLayer: Theme.noticeLayer + 50

    Prompt {
        objectName: "screenGroup"
        titleTerm: "Quit"
        icon: "warning"
        messageTerm: "Leave the game? Your progress is saved."
        cancelTerm: "Keep playing"
        confirmTerm: "Quit"
        confirmKind: Button.Danger
    }
    Waiting { objectName: "waiting"; term: "Loading your cloud save" }
}
