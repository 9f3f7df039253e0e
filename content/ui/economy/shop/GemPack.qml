import QtQuick
import Clank

// A pack of gems from the store, with the labels "amount" and "price".
Button {
    id: pack

    property int tier: 0

    width: 300
    height: 300

    Icon { x: (pack.width - size) / 2; y: 24; size: 96 + pack.tier * 8; name: "gem"; color: Theme.gem }
    // Code writes the gems that the pack grants.
    Title { objectName: "amount"; x: 16; y: 146; width: pack.width - 32; height: 56; color: Theme.gem }
    Label {
        objectName: "price"
        x: 16
        y: 212
        width: pack.width - 32
        height: 60
        size: Theme.buttonText
        bold: true
        text: qsTr("Buy")
    }
}
