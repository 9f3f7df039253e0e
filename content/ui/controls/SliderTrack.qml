import QtQuick
import Clank

// The looks of a slider: code moves "handle" between the points "start" and "end". Its Image is the lit part.
TouchArea {
    id: slider

    // Where the handle and the lit part start, from 0 to 1.
    property real value: 0
    property alias barColor: track.barColor
    readonly property Item graphic: track.graphic

    width: 520
    height: Theme.touchSize

    ProgressBar {
        id: track

        x: handle.width / 2
        y: (slider.height - height) / 2
        width: slider.width - handle.width
        height: 24
        value: slider.value
        // The handle is placed from the left in every language.
        growsFrom: Plate.LeftEdge
    }
    Item { objectName: "start"; x: track.x; y: slider.height / 2 }
    Item { objectName: "end"; x: track.x + track.width; y: slider.height / 2 }
    Plate {
        id: handle

        objectName: "handle"
        x: track.width * slider.value
        y: (slider.height - height) / 2
        width: 40
        height: 60
        cut: 12
        minorCut: 3
        color: Theme.text
        shade: 0.3
        glow: 10
        glowColor: Theme.shadow

        Plate { anchors.centerIn: parent; width: 6; height: 28; color: Theme.raised }
    }
}
