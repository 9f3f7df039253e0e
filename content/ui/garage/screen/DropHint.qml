import QtQuick
import Clank

// Lights up a place where the dragged part can go.
Clip {
    objectName: "dropHint"
    anchors.fill: parent
    visible: false
    motion: Clip.Pulse
    duration: 0.8
    amount: 0.6
    loops: true

    Plate {
        anchors.fill: parent
        cut: Theme.cut
        minorCut: 5
        color: Qt.alpha(Theme.info, 0.12)
        borderWidth: 5
        borderColor: Theme.info
    }
}
