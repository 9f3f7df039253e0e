import QtQuick
import Clank

// A dark recess for a value, a picture or a list.
Plate {
    cut: 12
    minorCut: 3
    color: Qt.alpha(Theme.well, 0.9)
    borderWidth: 1.5
    borderColor: Qt.alpha(Theme.edge, 0.5)
}
