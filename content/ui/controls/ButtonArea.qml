import QtQuick
import Clank

// A button without a look, to make one's own from. The engine sets `hovered` and `pressed`.
TouchArea {
    property bool interactable: true
    property bool hovered: false
    property bool pressed: false
}
