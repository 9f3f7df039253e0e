import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Popup {
        id: prompt

        objectName: "screenGroup"
        visible: false
        titleTerm: QT_TR_NOOP("Rate the game")
        panelHeight: 620

        component PageText: Label {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 200
            size: Theme.buttonText
            wraps: true
        }
        component PageButton: Button {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 460
            kind: Button.Primary
        }

        Item {
            objectName: "questionPage"
            anchors.fill: parent

            // The question alone stands in the middle of the room above the answers.
            PageText {
                anchors.bottom: answers.top
                anchors.bottomMargin: Theme.margin
                term: QT_TR_NOOP("Are you enjoying the fights?")
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                id: answers

                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: Theme.margin

                Button { objectName: "dislike"; width: 400; term: QT_TR_NOOP("Not really") }
                Button { objectName: "like"; width: 400; kind: Button.Primary; term: QT_TR_NOOP("Yes!") }
            }
        }
        Item {
            objectName: "ratePage"
            anchors.fill: parent

            PageText { term: QT_TR_NOOP("Then tell the world! Rate us in the store and get gems as thanks.") }
            Price {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: rate.top; bottomMargin: Theme.margin }
                size: Theme.titleText
                currency: Price.Gems
                text: "500"
            }
            PageButton { id: rate; objectName: "rate"; icon: "star"; term: QT_TR_NOOP("Rate") }
        }
        Item {
            objectName: "feedbackPage"
            anchors.fill: parent

            PageText {
                anchors.bottom: feedback.top
                anchors.bottomMargin: Theme.margin
                term: QT_TR_NOOP("Sorry to hear that. Tell us what we could do better, and we will read every word.")
            }
            PageButton { id: feedback; objectName: "feedback"; icon: "mail"; term: QT_TR_NOOP("Write to us") }
        }
    }
}
