import QtQuick
import Clank

// The invitations to fights between friends, over whichever menu shows. The wait lies over everything else, as a
// player who is waiting for an answer must not accept another invitation meanwhile.
Page {
    screenLayer: Theme.noticeLayer

    NamedPrompt {
        objectName: "receivedInvite"
        titleTerm: "Fight invitation"
        messageTerm: "challenges you to a fight!"
        cancelTerm: "Decline"
        confirmTerm: "Fight!"
    }
    Waiting {
        objectName: "joining"
        term: "Joining the fight..."

        Title {
            objectName: "name"
            anchors { bottom: parent.verticalCenter; bottomMargin: 120; horizontalCenter: parent.horizontalCenter }
            width: 1200
            size: Theme.titleText
            color: Theme.primary
        }
    }
    Prompt {
        objectName: "disconnected"
        titleTerm: "Fight ended"
        icon: "warning"
        iconColor: Theme.danger
        accent: Theme.danger
        messageTerm: "Your opponent left the fight."
        confirmTerm: "OK"
    }
    NamedPrompt {
        objectName: "waitResponse"
        titleTerm: "Challenge sent"
        accent: Theme.info
        messageTerm: "Waiting for an answer..."
        cancelTerm: "Withdraw"
        waits: true
    }
}
