import QtQuick
import Clank

// What the fight club's button may open: the full crate rack, the offer to pay in gems when the gold is short, the
// wait while the opponent's robots come in, and the notice when they don't.
Page {
    screenLayer: Theme.popupLayer

    NoCrateSlotScreen {}
    Prompt {
        objectName: "gemPrompt"
        titleTerm: QT_TR_NOOP("Fight club")
        icon: "gem"
        iconColor: Theme.gem
        messageTerm: QT_TR_NOOP("Not enough gold for a fight. Pay with gems instead?")
        cancelTerm: QT_TR_NOOP("Not now")
        confirmTerm: QT_TR_NOOP("Pay with gems")
        room: 90

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 + 2 * Theme.gap }
            spacing: Theme.margin

            Price { objectName: "coinRequired"; color: Theme.mutedText }
            Label { anchors.verticalCenter: parent.verticalCenter; term: QT_TR_NOOP("or"); size: Theme.bodyText; color: Theme.mutedText }
            Price { objectName: "gemRequired"; currency: Price.Gems }
        }
    }
    Waiting {
        objectName: "loading"
        term: QT_TR_NOOP("Your opponent steps into the ring")

        Title {
            objectName: "opponentName"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 180 }
            width: 1000
            size: Theme.titleText
            color: Theme.primary
        }
    }
    Prompt {
        objectName: "error"
        titleTerm: QT_TR_NOOP("Fight club")
        icon: "warning"
        iconColor: Theme.danger
        messageTerm: QT_TR_NOOP("The opponent's robots could not be fetched. Nothing was paid. Try again in a moment.")
        confirmTerm: QT_TR_NOOP("OK")
    }
}
