pragma ComponentBehavior: Bound
import QtQuick
import Clank

// Up to five stars, centred. The component of the same name sets all but `size`.
Item {
    id: stars

    property real size: 32
    property int mode: 0
    property int count: 0
    property color color: Theme.common
    property bool hasExtraStar: false
    readonly property string shape: ["star", "starUnderground", "starMastery"][mode]

    width: size * 5
    height: size

    Icon {
        x: (stars.width + stars.size * (stars.count - 1) - width) / 2
        y: (stars.height - height) / 2
        size: stars.size * 1.4
        name: stars.hasExtraStar && stars.count > 0 ? stars.shape : ""
    }
    Repeater {
        model: stars.count

        Icon {
            required property int index

            x: stars.width / 2 + size * (index - stars.count / 2)
            size: stars.size
            name: stars.shape
            color: stars.color
        }
    }
}
