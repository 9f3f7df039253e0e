import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    titleTerm: "No core equipped"
    icon: "robot"
    messageTerm: "A robot needs a core to fight. Fit one in the garage, then add limbs and weapons."
    cancelTerm: "Later"
    confirmTerm: "To the garage"
}
