import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Prompt {
        objectName: "screenGroup"
        titleTerm: "New version"
        icon: "up"
        messageTerm: "A newer version of the game is out."
        cancelTerm: "Later"
        confirmTerm: "Update"
        room: 70

        Row {
            anchors { bottom: parent.bottom; bottomMargin: 140; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Title { objectName: "currentVersion"; height: 64; color: Theme.mutedText }
            Icon { name: "right"; size: 64; color: Theme.mutedText }
            Title { objectName: "latestVersion"; height: 64; color: Theme.good }
        }
    }
    Prompt {
        objectName: "report"
        titleTerm: "Something went wrong"
        accent: Theme.danger
        icon: "warning"
        messageTerm: "Would you mail us a report? You can read it before you send it."
        cancelTerm: "Close"
        confirmTerm: "Write the mail"
    }
}
