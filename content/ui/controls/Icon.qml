import QtQuick
import Clank

// A picture from ui/icons. Most are white, and take any `color`.
Picture {
    property string name
    property real size: 48

    source: name ? "ui/icons/" + name + ".svg" : ""
    width: size
    height: size
}
