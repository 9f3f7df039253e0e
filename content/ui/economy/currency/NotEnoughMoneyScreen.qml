import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    screenLayer: Theme.popupLayer
    titleTerm: QT_TR_NOOP("Not enough coins")
    accent: Theme.coin
    icon: "coin"
    iconColor: Theme.coin
    messageTerm: QT_TR_NOOP("Win fights and open crates to earn more coins.")
    confirmTerm: QT_TR_NOOP("OK")
}
