import QtQuick
import Clank

Prompt {
    objectName: "screenGroup"
    titleTerm: "Crate rack full"
    icon: "crate"
    messageTerm: "Every slot of your rack holds a crate. Open one before you fight for the next."
    confirmTerm: "OK"
}
