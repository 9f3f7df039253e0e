import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("No core equipped")
    icon: "robot"
    messageTerm: QT_TR_NOOP("A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.")
    cancelTerm: QT_TR_NOOP("Later")
    confirmTerm: QT_TR_NOOP("To the garage")
}
