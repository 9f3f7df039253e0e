import QtQuick
import Clank

// A square button with only an icon.
Button {
    width: Theme.touchSize
    height: Theme.touchSize
}
