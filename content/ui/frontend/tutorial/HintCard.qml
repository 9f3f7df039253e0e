import QtQuick
import Clank

// One hint of the tutorial: a heading and a line or two, with room below for a button. It takes the touches on it.
Panel {
    id: card

    default property alias content: buttons.data
    property alias titleTerm: heading.term
    property alias bodyTerm: body.term
    // Room kept right of the text, for a button beside it rather than below.
    property real buttonRoom: 0

    width: 760
    height: buttons.children.length > 0 ? 330 : 230
    takesTouches: true
    color: Qt.alpha(Theme.panel, 0.97)
    borderColor: Theme.primary

    Title { id: heading; x: 36; y: 26; width: card.width - 72; height: 60; align: Text.AlignLeft; color: Theme.primary }
    Label { id: body; x: 36; y: 92; width: card.width - 72 - card.buttonRoom; height: Math.min(110, card.height - 112); align: Text.AlignLeft; wraps: true }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: buttons

        anchors { right: parent.right; bottom: parent.bottom; margins: 28 }
        spacing: Theme.gap
    }
}
