import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    screenLayer: Theme.noticeLayer
    titleTerm: "No connection"
    accent: Theme.danger
    icon: "globe"
    messageTerm: "The server cannot be reached. Check your connection and try again."
    room: 96

    // Shows while the button is away.
    Spinner { anchors.centerIn: retry; width: 72; height: 72 }
    Button {
        id: retry

        objectName: "retry"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 400
        term: "Retry"
        kind: Button.Primary
    }
}
