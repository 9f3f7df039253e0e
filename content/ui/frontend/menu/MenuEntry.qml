import QtQuick
import Clank

// A way out of the main menu. It is hidden until the level has somewhere for it to lead.
Button {
    id: entry

    property alias emblem: picture.name
    property alias titleTerm: title.term
    property alias hintTerm: hint.term
    property alias titleSize: title.size
    property color accent: kind === Button.Plain ? Theme.info : ink

    width: 440
    height: 128
    visible: false

    Item {
        y: entry.pressed ? 5 : 0
        width: entry.width
        height: entry.height - 7

        Icon {
            id: picture

            anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
            size: parent.height * 0.56
            color: entry.interactable ? entry.accent : entry.ink
        }
        Column {
            anchors { left: picture.right; right: parent.right; margins: 22; verticalCenter: parent.verticalCenter }

            Title { id: title; width: parent.width; align: Text.AlignLeft; size: Theme.buttonText; color: entry.ink }
            Label {
                id: hint

                width: parent.width
                align: Text.AlignLeft
                size: Theme.smallText
                color: Qt.alpha(entry.ink, 0.75)
            }
        }
    }
}
