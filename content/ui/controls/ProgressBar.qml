import QtQuick
import Clank

// A bar whose Image is the filled part. Items put in it lie over that.
Well {
    id: track

    property alias value: bar.fill
    property alias barColor: bar.color
    property alias growsFrom: bar.fillFrom
    readonly property Item graphic: bar

    width: 400
    height: 32
    cut: 0
    minorCut: 0
    slant: height / 3

    Plate {
        id: bar

        anchors { fill: parent; margins: 4; leftMargin: 5; rightMargin: 5 }
        slant: track.slant * height / track.height
        color: Theme.info
        shade: 0.35
        fillFrom: Theme.mirrored ? Plate.RightEdge : Plate.LeftEdge
    }
}
