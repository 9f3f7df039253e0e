import QtQuick
import Clank

// A pop-up about another pilot: the label "name" over a message, and the buttons "cancel" and "confirm". It starts
// hidden, and a button without a term is left out.
Popup {
    id: prompt

    property alias messageTerm: message.term
    property alias cancelTerm: cancel.term
    property alias confirmTerm: confirm.term
    property alias confirmKind: confirm.kind
    property alias waits: spinner.visible

    visible: false
    closable: false
    panelWidth: 1100
    panelHeight: 600

    Column {
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        spacing: Theme.gap

        Title { objectName: "name"; width: parent.width; height: 76; size: Theme.titleText; color: prompt.accent }
        Label { id: message; width: parent.width; height: 90; size: Theme.buttonText; wraps: true }
        Spinner { id: spinner; anchors.horizontalCenter: parent.horizontalCenter; width: 80; height: 80; visible: false }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { id: cancel; objectName: "cancel"; width: 400; visible: term !== "" }
        Button { id: confirm; objectName: "confirm"; width: 400; visible: term !== ""; kind: Button.Primary }
    }
}
