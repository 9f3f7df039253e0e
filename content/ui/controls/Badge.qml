import QtQuick
import Clank

// A small flag for a corner: a count, or a word such as "New". It has a Label.
Plate {
    property alias term: caption.term
    property alias text: caption.text
    property alias textColor: caption.color
    readonly property Item label: caption

    width: Math.max(height, caption.width + 24)
    height: 42
    cut: 10
    minorCut: 3
    color: Theme.danger
    shade: 0.2
    glow: 8
    glowColor: Theme.shadow

    Title {
        id: caption

        anchors.centerIn: parent
        size: Theme.smallText
    }
}
