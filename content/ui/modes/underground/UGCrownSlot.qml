import QtQuick
import Clank

// One star of an underground rank, drawn as a crown in its socket.
Item {
    id: slot

    property real size: 52

    width: size
    height: size

    Icon { anchors.fill: parent; name: "crown"; color: Qt.alpha(Theme.night, 0.85) }
    Icon { anchors { fill: parent; margins: slot.size * 0.12 } name: "crown"; color: Qt.alpha(Theme.edge, 0.7) }
    Clip {
        objectName: "UGCrownShow"
        anchors.fill: parent
        motion: Clip.PopIn
        duration: 0.25
        playsWhenShown: false

        Clip {
            objectName: "UGCrownAchieved"
            anchors.fill: parent
            motion: Clip.Stamp
            duration: 0.35
            playsWhenShown: false

            Icon { objectName: "lit"; anchors.fill: parent; visible: false; name: "crown"; color: Theme.primary }
        }
    }
    Clip {
        objectName: "UGCrownRemove"
        anchors.fill: parent
        visible: false
        motion: Clip.FadeOut
        duration: 0.6
        playsWhenShown: false

        Icon { anchors.fill: parent; name: "crown"; color: Theme.danger }
    }
}
