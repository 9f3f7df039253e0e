import QtQuick
import Clank

Page {
    screenLayer: Theme.keyboardLayer

    Label { objectName: "frameTime"; x: 250; size: parent.height * 0.08; color: "#000080"; outlined: true; styleColor: Theme.text }
}
