import QtQuick
import Clank

// Hides the 3D view behind a screen of its own.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.well }
        GradientStop { position: 0.55; color: Theme.panel }
        GradientStop { position: 1; color: Theme.night }
    }

    Picture {
        anchors.fill: parent
        source: "ui/theme/Backdrop.svg"
        aspect: Qt.KeepAspectRatioByExpanding
        color: Theme.info
    }
}
