import QtQuick
import Clank

// One of several buttons, of which code shows the chosen one's "mark".
Button {
    id: choice

    Plate {
        objectName: "mark"
        width: choice.width
        height: choice.height - 7
        visible: false
        cut: Math.min(Theme.cut, height / 4)
        minorCut: 4
        color: Qt.alpha(Theme.primary, 0.18)
        borderWidth: 5
        borderColor: Theme.primary
    }
}
