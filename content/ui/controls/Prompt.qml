import QtQuick
import Clank

// A pop-up that starts hidden, with an icon, the label "message" and the buttons "cancel" and "confirm".
// A button without a term is left out.
Popup {
    id: prompt

    property alias icon: symbol.name
    property alias iconColor: symbol.color
    property alias messageTerm: message.term
    property alias cancelTerm: cancel.term
    property alias confirmTerm: confirm.term
    property alias confirmKind: confirm.kind
    // Height to leave free between the message and the buttons, for items put in it.
    property real room: 0

    visible: false
    closable: false
    panelHeight: 600 + room

    Icon {
        id: symbol

        anchors.horizontalCenter: parent.horizontalCenter
        size: 110
        color: prompt.accent
    }
    Label {
        id: message

        objectName: "message"
        anchors { fill: parent; topMargin: symbol.height + 8; bottomMargin: buttons.height + Theme.gap + prompt.room }
        size: Theme.buttonText
        wraps: true
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: buttons

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { id: cancel; objectName: "cancel"; width: 400; visible: term !== "" }
        Button { id: confirm; objectName: "confirm"; width: 400; visible: term !== ""; kind: Button.Primary }
    }
}
