import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    screenLayer: Theme.popupLayer
    titleTerm: "Not enough coins"
    accent: Theme.coin
    icon: "coin"
    iconColor: Theme.coin
    messageTerm: "Win fights and open crates to earn more coins."
    confirmTerm: "OK"
}
