import QtQuick
import Clank

// The game service's own sign-in, so it lies over every scene.
Page {
    screenLayer: Theme.curtainLayer + 50

    Prompt {
        objectName: "gameService"
        visible: true
        titleTerm: "Game service"
        icon: "trophy"
        iconColor: Theme.legendary
        messageTerm: "Sign in to keep your achievements and take your progress to another device."
        cancelTerm: "Not now"
        confirmTerm: "Sign in"
    }
}
