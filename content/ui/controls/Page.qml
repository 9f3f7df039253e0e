import QtQuick
import Clank

// The root of a screen that fills the canvas and lets touches through between its controls.
Item {
    property int screenLayer: Theme.pageLayer

    anchors.fill: parent
}
