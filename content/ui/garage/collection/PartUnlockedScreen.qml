import QtQuick
import Clank

Popup {
    objectName: "screenGroup"
    visible: false
    // Over the crate that a story boss or a new mastery level leaves along with its parts. The panel stays between that
    // crate's name above and its hint below, so that neither is cut.
    screenLayer: Theme.popupLayer + 20
    closable: false
    titleTerm: QT_TR_NOOP("Part unlocked!")
    panelHeight: 760

    Rays { anchors.centerIn: picture; width: 440 }
    Picture { id: picture; objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 320; height: 320 }
    Title { objectName: "partName"; y: 330; width: parent.width; height: 70; outlined: true }
    Label { y: 400; width: parent.width; height: 50; term: QT_TR_NOOP("You can now find it in crates."); color: Theme.mutedText }
    Button {
        objectName: "continue"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 400
        kind: Button.Primary
        term: QT_TR_NOOP("Continue")
    }
}
