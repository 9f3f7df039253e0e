import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("Crate rack full")
    icon: "crate"
    messageTerm: QT_TR_NOOP("Every slot of your rack holds a crate. Open one before you fight for the next.")
    confirmTerm: QT_TR_NOOP("OK")
}
