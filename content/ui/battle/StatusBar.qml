import QtQuick
import Clank

// An HP or booster bar, for an HPBar component. It drains towards the edge of the screen.
Well {
    id: bar
    property bool mirrored: false
    property color barColor: Theme.good
    property color trailColor: Theme.danger
    readonly property int anchoredAt: mirrored ? Plate.RightEdge : Plate.LeftEdge

    component Filling: Plate {
        anchors { fill: parent; margins: 4; leftMargin: 5; rightMargin: 5 }
    }

    cut: 0
    minorCut: 0
    slant: (mirrored ? height : -height) / 3
    borderColor: Theme.edge
    borderWidth: 2

    Filling { objectName: "healMax"; slant: bar.slant * height / bar.height; fillFrom: bar.anchoredAt; color: Theme.disabled }
    Filling { objectName: "delay"; slant: bar.slant * height / bar.height; fillFrom: bar.anchoredAt; color: bar.trailColor }
    Filling { objectName: "top"; slant: bar.slant * height / bar.height; fillFrom: bar.anchoredAt; color: bar.barColor; shade: 0.35 }
}
