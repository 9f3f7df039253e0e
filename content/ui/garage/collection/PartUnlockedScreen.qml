import QtQuick
import Clank

Popup {
    objectName: "screenGroup"
    visible: false
    // Over the crate that a story boss leaves along with its parts.
    screenLayer: Theme.popupLayer + 20
    closable: false
    titleTerm: "Part unlocked!"
    panelHeight: 900

    Rays { anchors.centerIn: picture; width: 520 }
    Picture { id: picture; objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 400; height: 400 }
    Title { objectName: "partName"; y: 450; width: parent.width; height: 70; outlined: true }
    Label { y: 520; width: parent.width; height: 50; term: "You can now find it in crates."; color: Theme.mutedText }
    Button {
        objectName: "continue"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 400
        kind: Button.Primary
        term: "Continue"
    }
}
