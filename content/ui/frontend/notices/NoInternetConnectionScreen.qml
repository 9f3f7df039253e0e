import QtQuick
import Clank

Prompt {
    // Something could not be saved for want of space, which the built-in server suffers too.
    property bool diskFull: false

    objectName: "screenGroup"
    screenLayer: Theme.noticeLayer
    titleTerm: diskFull ? QT_TR_NOOP("Disk full") : QT_TR_NOOP("No connection")
    accent: Theme.danger
    icon: diskFull ? "warning" : "globe"
    messageTerm: diskFull ? QT_TR_NOOP("The disk is full, so the game cannot save. Free some space on it and try again.")
                          : QT_TR_NOOP("The server cannot be reached. Check your connection and try again.")
    room: 96

    // Shows while the button is away.
    Spinner { anchors.centerIn: retry; width: 72; height: 72 }
    Button {
        id: retry

        objectName: "retry"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 400
        term: QT_TR_NOOP("Retry")
        kind: Button.Primary
    }
}
