import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Prompt {
        objectName: "screenGroup"
        titleTerm: QT_TR_NOOP("New version")
        icon: "up"
        messageTerm: QT_TR_NOOP("A newer version of the game is out.")
        cancelTerm: QT_TR_NOOP("Later")
        confirmTerm: QT_TR_NOOP("Update")
        room: 70

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { bottom: parent.bottom; bottomMargin: 140; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Title { objectName: "currentVersion"; height: 64; color: Theme.mutedText }
            Icon { name: "right"; size: 64; color: Theme.mutedText }
            Title { objectName: "latestVersion"; height: 64; color: Theme.good }
        }
    }
    Prompt {
        objectName: "report"
        titleTerm: QT_TR_NOOP("Something went wrong")
        accent: Theme.danger
        icon: "warning"
        messageTerm: QT_TR_NOOP("Would you mail us a report? You can read it before you send it.")
        cancelTerm: QT_TR_NOOP("Close")
        confirmTerm: QT_TR_NOOP("Write the mail")
    }
}
