import QtQuick
import Clank

// The device's own question, so it lies over every scene and the loading curtain.
Page {
    screenLayer: Theme.curtainLayer + 50

    Prompt {
        objectName: "permission"
        visible: true
        titleTerm: "Notifications"
        icon: "mail"
        iconColor: Theme.info
        messageTerm: "Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits."
        cancelTerm: "Don't allow"
        confirmTerm: "Allow"
    }
}
