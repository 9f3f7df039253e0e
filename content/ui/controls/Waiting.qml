import QtQuick
import Clank

// Starts hidden. Keeps the player from everything behind it while the game waits.
Dimmer {
    property alias term: caption.term

    visible: false

    Spinner { id: spinner; anchors.centerIn: parent; width: 140; height: 140 }
    Title {
        id: caption

        anchors { top: spinner.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        size: Theme.buttonText
    }
}
