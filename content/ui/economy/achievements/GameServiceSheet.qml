import QtQuick
import Clank

// The game service's own sign-in, so it lies over every scene.
Page {
    screenLayer: Theme.curtainLayer + 50

    Prompt {
        objectName: "gameService"
        visible: true
        titleTerm: QT_TR_NOOP("Game service")
        icon: "trophy"
        iconColor: Theme.legendary
        messageTerm: QT_TR_NOOP("Sign in to keep your achievements and take your progress to another device.")
        cancelTerm: QT_TR_NOOP("Not now")
        confirmTerm: QT_TR_NOOP("Sign in")
    }
}
