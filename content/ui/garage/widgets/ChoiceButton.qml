import QtQuick
import Clank

// One of a row of buttons, lit while it is the chosen one.
Button {
    property bool chosen: false

    height: Theme.touchSize
    kind: chosen ? Button.Primary : Button.Plain
}
