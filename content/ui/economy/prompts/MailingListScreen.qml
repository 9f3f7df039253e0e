import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Popup {
        objectName: "screenGroup"
        visible: false
        titleTerm: QT_TR_NOOP("Newsletter")
        panelHeight: 690

        component Field: Item {
            id: field

            property alias captionTerm: caption.term

            width: parent.width
            height: Theme.touchSize

            Label {
                id: caption

                width: 200
                height: parent.height
                align: Text.AlignLeft
                color: Theme.mutedText
            }
            Well {
                anchors { left: caption.right; right: edit.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }

                Label {
                    objectName: "text"
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    align: Text.AlignLeft
                }
            }
            IconButton { id: edit; objectName: "edit"; anchors.right: parent.right; icon: "edit" }
        }

        Item {
            objectName: "form"
            anchors.fill: parent

            Column {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                spacing: Theme.gap

                Label {
                    width: parent.width
                    height: 100
                    wraps: true
                    term: QT_TR_NOOP("Sign up for news of the game, and get 500 gems once you have confirmed your address.")
                }
                Field { objectName: "nameField"; captionTerm: QT_TR_NOOP("Name") }
                Field { objectName: "emailField"; captionTerm: QT_TR_NOOP("E-mail") }
                Label {
                    objectName: "emailError"
                    width: parent.width
                    height: 50
                    visible: false
                    color: Theme.danger
                }
            }
            // Below the fields, where it stays whether or not the error shows.
            Button {
                objectName: "signUp"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 460
                kind: Button.Primary
                icon: "mail"
                term: QT_TR_NOOP("Sign up")
            }
        }
        Item {
            objectName: "thanksPage"
            anchors.fill: parent
            visible: false

            Label {
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: thanksButtons.top; bottomMargin: Theme.margin }
                size: Theme.buttonText
                wraps: true
                term: QT_TR_NOOP("Thank you! Confirm the mail that we have sent you, and your gems will come.")
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                id: thanksButtons

                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: Theme.margin

                Button { objectName: "howTo"; width: 400; icon: "info"; term: QT_TR_NOOP("How to claim") }
                Button { objectName: "thanksDone"; width: 400; kind: Button.Primary; term: QT_TR_NOOP("OK") }
            }
        }
    }
}
