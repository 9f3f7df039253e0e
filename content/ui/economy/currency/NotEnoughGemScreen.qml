import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    Prompt {
        objectName: "screenGroup"
        titleTerm: QT_TR_NOOP("Not enough gems")
        accent: Theme.gem
        icon: "gem"
        iconColor: Theme.gem
        messageTerm: QT_TR_NOOP("Watch a short ad for 10 free gems, or get more in the shop.")
        cancelTerm: QT_TR_NOOP("Close")
        room: 120

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { bottom: parent.bottom; bottomMargin: 96 + Theme.gap + 24; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Button { objectName: "watchAd"; width: 400; kind: Button.Primary; icon: "video"; term: QT_TR_NOOP("Watch ad: +10") }
            Button { objectName: "gemShop"; width: 400; kind: Button.Info; icon: "shop"; term: QT_TR_NOOP("Get gems") }
        }
    }
    Popup {
        objectName: "getGemScreen"
        visible: false
        closable: false
        titleTerm: QT_TR_NOOP("Gems received")
        accent: Theme.gem
        panelHeight: 560

        Column {
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            Price {
                objectName: "gemAmount"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.bannerText
                currency: Price.Gems
            }
            Label {
                objectName: "newsletterReward"
                width: 900
                height: 100
                wraps: true
                color: Theme.mutedText
                term: QT_TR_NOOP("Thank you for signing up to our newsletter!")
            }
        }
        Button {
            objectName: "takeGems"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 400
            kind: Button.Primary
            term: QT_TR_NOOP("Collect")
        }
    }
}
