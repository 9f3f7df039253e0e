import QtQuick
import Clank

// The invitations to fights between friends, over whichever menu shows. The wait lies over everything else, as a
// player who is waiting for an answer must not accept another invitation meanwhile.
Page {
    screenLayer: Theme.noticeLayer

    NamedPrompt {
        objectName: "receivedInvite"
        titleTerm: QT_TR_NOOP("Fight invitation")
        messageTerm: QT_TR_NOOP("challenges you to a fight!")
        cancelTerm: QT_TR_NOOP("Decline")
        confirmTerm: QT_TR_NOOP("Fight!")
    }
    Waiting {
        objectName: "joining"
        term: QT_TR_NOOP("Joining the fight...")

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
        titleTerm: QT_TR_NOOP("Fight ended")
        icon: "warning"
        iconColor: Theme.danger
        accent: Theme.danger
        messageTerm: QT_TR_NOOP("Your opponent left the fight.")
        confirmTerm: QT_TR_NOOP("OK")
    }
    NamedPrompt {
        objectName: "waitResponse"
        titleTerm: QT_TR_NOOP("Challenge sent")
        accent: Theme.info
        messageTerm: QT_TR_NOOP("Waiting for an answer...")
        cancelTerm: QT_TR_NOOP("Withdraw")
        waits: true
    }
}
