import QtQuick
import Clank

Page {
    // Over the notices, so that a player without a connection can still leave.
    screenLayer: Theme.noticeLayer + 50

    Prompt {
        objectName: "screenGroup"
        titleTerm: QT_TR_NOOP("Quit")
        icon: "warning"
        messageTerm: QT_TR_NOOP("Leave the game? Your progress is saved.")
        cancelTerm: QT_TR_NOOP("Keep playing")
        confirmTerm: QT_TR_NOOP("Quit")
        confirmKind: Button.Danger
    }
    Waiting { objectName: "waiting"; term: QT_TR_NOOP("Loading your cloud save") }
}
