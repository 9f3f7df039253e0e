import QtQuick
import Clank

// A part's tuning, edged in the colour of its rarity.
Plate {
    objectName: "tune"
    width: Math.min(caption.implicitWidth + 58, 390)
    height: 40
    cut: 10
    minorCut: 3

    Plate { anchors { fill: parent; margins: 3 } cut: 8; minorCut: 2; color: Theme.well }
    Picture { objectName: "tuneIcon"; x: 9; y: 5; width: 30; height: 30 }
    Label {
        id: caption

        objectName: "tuneText"
        anchors { fill: parent; leftMargin: 42; rightMargin: 8 }
        size: Theme.smallText
        bold: true
    }
}
