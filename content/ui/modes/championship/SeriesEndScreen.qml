import QtQuick
import Clank

// The end of a championship series: its coins, and its wins and bonus counted into the round's total.
Page {
    component Count: Column {
        property alias term: caption.term
        property alias valueName: value.objectName
        property alias color: value.color

        width: 300
        spacing: 6

        Title { id: caption; width: parent.width; height: 40; size: Theme.smallText; color: Theme.mutedText }
        Title { id: value; width: parent.width; height: 100; size: 84 }
    }

    screenLayer: Theme.popupLayer

    Popup {
        objectName: "screenGroup"
        titleTerm: QT_TR_NOOP("Series over")
        closable: false
        panelHeight: 660
        visible: false

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Count { term: QT_TR_NOOP("Wins"); valueName: "wins"; color: Theme.good }
            Count { term: QT_TR_NOOP("Streak bonus"); valueName: "bonus"; color: Theme.info }
            Count { term: QT_TR_NOOP("Round total"); valueName: "total"; color: Theme.primary }
        }
        Well {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
            width: 520
            height: 110

            Stat { objectName: "seriesCoins"; anchors.centerIn: parent; icon: "coin"; iconColor: Theme.coin; size: Theme.titleText }
        }
        Button {
            objectName: "collectSeries"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 420
            kind: Button.Primary
            term: QT_TR_NOOP("Collect")
        }
    }
    Popup {
        objectName: "instantWinGroup"
        titleTerm: QT_TR_NOOP("Instant promotion!")
        closable: false
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 10; name: "crown"; size: 150; color: Theme.legendary }
        Label {
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 180 }
            height: 120
            term: QT_TR_NOOP("You beat every rival of the round. Collect your promotion in the championship.")
            size: Theme.buttonText
            wraps: true
        }
        Button {
            objectName: "continue"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 420
            kind: Button.Primary
            term: QT_TR_NOOP("Continue")
        }
    }
}
