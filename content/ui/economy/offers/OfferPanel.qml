import QtQuick
import Clank

// One special offer: what it gives, the price before and now, the time left and the one button that takes it.
// It has the labels "description", "original", "discounted" and "timer", and the button "take".
Popup {
    id: offer

    property alias descriptionTerm: description.term
    property alias originalText: original.text
    property alias discountedText: discounted.text
    property alias takeTerm: take.term
    property alias takeIcon: take.icon
    property string firstIcon: "crate"
    property color firstColor: Theme.primary
    property string secondIcon: ""
    property color secondColor: Theme.legendary
    // Offers that cost nothing, or run no day, leave out their prices or their time.
    property bool priced: true
    property bool timed: true

    visible: false
    panelWidth: 1160
    panelHeight: 760

    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: pictures

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        spacing: 60

        Icon { name: offer.firstIcon; size: 170; color: offer.firstColor }
        Icon { name: "plus"; size: 70; color: Theme.text; visible: offer.secondIcon !== ""; anchors.verticalCenter: parent.verticalCenter }
        Icon { name: offer.secondIcon; size: 170; color: offer.secondColor; visible: offer.secondIcon !== "" }
    }
    Label {
        id: description

        objectName: "description"
        anchors { left: parent.left; right: parent.right; top: pictures.bottom; topMargin: Theme.gap }
        wraps: true
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        id: prices

        objectName: "prices"
        anchors { horizontalCenter: parent.horizontalCenter; top: description.bottom; topMargin: Theme.gap }
        spacing: 50
        visible: offer.priced

        Label {
            id: original

            objectName: "original"
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.buttonText
            color: Theme.mutedText

            Plate { anchors.centerIn: parent; width: parent.width + 16; height: 5; color: Theme.danger }
        }
        Label { id: discounted; objectName: "discounted"; size: Theme.titleText; bold: true; color: Theme.primary }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        objectName: "countdown"
        anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 20 }
        spacing: 12
        visible: offer.timed

        Icon { name: "clock"; size: 44; color: Theme.info; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "timer"; width: 300; align: Text.AlignLeft; color: Theme.info }
    }
    Button {
        id: take

        objectName: "take"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 400
        kind: Button.Primary
    }
}
