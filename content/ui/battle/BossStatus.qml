import QtQuick
import Clank

// The raid boss's name and hit points, where a rival's would be.
Page {
    Item {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 28 }
        FighterStatus { objectName: "boss"; anchors.right: parent.right; width: 820; mirrored: true; ownerTerm: QT_TR_NOOP("The Colossus") }
    }
}
