import QtQuick
import Clank

// The device's own question, so it lies over every scene and the loading curtain.
Page {
    screenLayer: Theme.curtainLayer + 50

    Prompt {
        objectName: "permission"
        visible: true
        titleTerm: QT_TR_NOOP("Notifications")
        icon: "mail"
        iconColor: Theme.info
        messageTerm: QT_TR_NOOP("Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.")
        cancelTerm: QT_TR_NOOP("Don't allow")
        confirmTerm: QT_TR_NOOP("Allow")
    }
}
