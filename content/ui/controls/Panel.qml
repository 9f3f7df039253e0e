import QtQuick
import Clank

// A steel plate to group things on. Give it `takesTouches` when it lies over other controls.
Plate {
    cut: Theme.cut
    minorCut: 5
    color: Qt.alpha(Theme.panel, 0.96)
    shade: 0.35
    borderWidth: 2
    borderColor: Theme.edge
    glow: 20
    glowColor: Theme.shadow
}
