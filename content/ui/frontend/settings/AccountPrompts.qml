import QtQuick
import Clank

// The settings' pop-ups about the account.
Item {
    anchors.fill: parent

    component CodePrompt: Prompt {
        accent: Theme.good
        panelWidth: 1160
        room: 130

        Well {
            anchors { bottom: parent.bottom; bottomMargin: 126 }
            width: parent.width
            height: 100

            Label { objectName: "code"; anchors { fill: parent; margins: Theme.gap } size: Theme.titleText; bold: true; color: Theme.good }
        }
    }
    component Warning: Prompt { accent: Theme.danger; icon: "warning"; cancelTerm: QT_TR_NOOP("Cancel"); confirmKind: Button.Danger }

    CodePrompt {
        objectName: "signOut"
        titleTerm: QT_TR_NOOP("Your account code")
        icon: "lock"
        messageTerm: QT_TR_NOOP("Type it on another device to go on playing there. Keep it secret: whoever has it has your account.")
        cancelTerm: QT_TR_NOOP("Sign out")
        confirmTerm: QT_TR_NOOP("OK")
    }
    Prompt {
        objectName: "cloudPrompt"
        titleTerm: QT_TR_NOOP("Keep your progress")
        icon: "globe"
        messageTerm: QT_TR_NOOP("Get an account code, and your robots are safe even if this device is lost.")
        cancelTerm: QT_TR_NOOP("Later")
        confirmTerm: QT_TR_NOOP("Get a code")
    }
    CodePrompt {
        objectName: "willSave"
        titleTerm: QT_TR_NOOP("Cloud save")
        icon: "tick"
        messageTerm: QT_TR_NOOP("Your progress goes to the cloud with the next save. This secret code brings it back on any device.")
        confirmTerm: QT_TR_NOOP("OK")
    }
    Warning {
        objectName: "resetPrompt"
        titleTerm: QT_TR_NOOP("Reset game")
        messageTerm: QT_TR_NOOP("All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.")
        confirmTerm: QT_TR_NOOP("Reset")
    }
    Prompt {
        objectName: "betaPrompt"
        titleTerm: QT_TR_NOOP("Thank you, tester")
        icon: "star"
        messageTerm: QT_TR_NOOP("The test is over. Start the game afresh with 3,000 gems.")
        confirmTerm: QT_TR_NOOP("Claim")
    }
    Warning {
        objectName: "deletePrompt"
        titleTerm: QT_TR_NOOP("Delete account")
        messageTerm: QT_TR_NOOP("Your account and all its progress will be marked for deletion.")
        confirmTerm: QT_TR_NOOP("Delete")
    }
    Prompt {
        objectName: "keepPrompt"
        titleTerm: QT_TR_NOOP("Delete account")
        icon: "clock"
        messageTerm: QT_TR_NOOP("Your account is marked for deletion. Do you want to keep it after all?")
        cancelTerm: QT_TR_NOOP("No")
        confirmTerm: QT_TR_NOOP("Keep it")
    }
    Prompt {
        objectName: "deleted"
        titleTerm: QT_TR_NOOP("Delete account")
        icon: "trash"
        messageTerm: QT_TR_NOOP("Your account is marked for deletion. Until it is gone you can take that back here.")
        cancelTerm: QT_TR_NOOP("Close")
        confirmTerm: QT_TR_NOOP("Quit")
    }
    Prompt { objectName: "kept"; titleTerm: QT_TR_NOOP("Welcome back"); icon: "tick"; messageTerm: QT_TR_NOOP("Your account will not be deleted."); confirmTerm: QT_TR_NOOP("OK") }
}
