import QtQuick
import Clank

// Coins and gems, which stay in the corner over the menu and every page: the top right, or the top left in a
// right-to-left language.
Page {
    screenLayer: Theme.barLayer

    component Purse: Well { height: 76; borderColor: Theme.edge }

    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        x: Theme.mirrored ? Theme.margin : parent.width - Theme.margin - width
        anchors { top: parent.top; topMargin: 24 }
        spacing: Theme.gap

        Purse {
            width: Math.max(250, coins.width + 48)

            Price { id: coins; objectName: "coins"; x: 18; anchors.verticalCenter: parent.verticalCenter }
        }
        Purse {
            width: Math.max(190, gems.width + 48)

            Price { id: gems; objectName: "gems"; x: 18; anchors.verticalCenter: parent.verticalCenter; currency: Price.Gems }
        }
    }
}
