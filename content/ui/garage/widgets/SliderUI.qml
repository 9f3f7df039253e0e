import QtQuick
import Clank

// A slider with its value on the right.
Item {
    property alias barColor: track.barColor
    property alias showsValue: percent.visible

    width: 620
    height: Theme.touchSize

    SliderTrack {
        id: track

        objectName: "track"
        anchors { fill: parent; rightMargin: percent.visible ? percent.width : 0 }
    }
    Label {
        id: percent

        objectName: "percent"
        anchors.right: parent.right
        width: 90
        height: parent.height
        bold: true
    }
}
