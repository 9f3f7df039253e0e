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
    component Warning: Prompt { accent: Theme.danger; icon: "warning"; cancelTerm: "Cancel"; confirmKind: Button.Danger }

    CodePrompt {
        objectName: "signOut"
        titleTerm: "Your account code"
        icon: "lock"
        messageTerm: "Type it on another device to go on playing there. Keep it secret: whoever has it has your account."
        cancelTerm: "Sign out"
        confirmTerm: "OK"
    }
    Prompt {
        objectName: "cloudPrompt"
        titleTerm: "Keep your progress"
        icon: "globe"
        messageTerm: "Get an account code, and your robots are safe even if this device is lost."
        cancelTerm: "Later"
        confirmTerm: "Get a code"
    }
    CodePrompt {
        objectName: "willSave"
        titleTerm: "Cloud save"
        icon: "tick"
        messageTerm: "Your progress goes to the cloud with the next save. This secret code brings it back on any device."
        confirmTerm: "OK"
    }
    Warning {
        objectName: "resetPrompt"
        titleTerm: "Reset game"
        messageTerm: "All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone."
        confirmTerm: "Reset"
    }
    Prompt {
        objectName: "betaPrompt"
        titleTerm: "Thank you, tester"
        icon: "star"
        messageTerm: "The test is over. Start the game afresh with 3,000 gems."
        confirmTerm: "Claim"
    }
    Warning {
        objectName: "deletePrompt"
        titleTerm: "Delete account"
        messageTerm: "Your account and all its progress will be marked for deletion."
        confirmTerm: "Delete"
    }
    Prompt {
        objectName: "keepPrompt"
        titleTerm: "Delete account"
        icon: "clock"
        messageTerm: "Your account is marked for deletion. Do you want to keep it after all?"
        cancelTerm: "No"
        confirmTerm: "Keep it"
    }
    Prompt {
        objectName: "deleted"
        titleTerm: "Delete account"
        icon: "trash"
        messageTerm: "Your account is marked for deletion. Until it is gone you can take that back here."
        cancelTerm: "Close"
        confirmTerm: "Quit"
    }
    Prompt { objectName: "kept"; titleTerm: "Welcome back"; icon: "tick"; messageTerm: "Your account will not be deleted."; confirmTerm: "OK" }
}
