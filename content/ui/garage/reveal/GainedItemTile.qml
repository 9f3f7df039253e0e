import QtQuick
import Clank

Item {
    id: tile

    height: view.height

    Clip {
        objectName: "popIn"
        anchors.fill: parent
        visible: false
        motion: Clip.PopIn
        duration: 0.25

        GainedItemView { id: view; width: tile.width }
    }
}
