import QtQuick
import Clank

Popup {
    component Explanation: Label {
        anchors { fill: parent; margins: 16; leftMargin: 120 }
        align: Text.AlignLeft
        wraps: true
    }

    objectName: "screenGroup"
    panelWidth: 1200
    panelHeight: 720

    Well {
        width: 360
        height: 360

        Picture { objectName: "picture"; anchors { fill: parent; margins: Theme.gap } }
    }
    Title { objectName: "type"; x: 400; width: parent.width - x; align: Text.AlignLeft; size: Theme.buttonText; color: Theme.info }
    Label { objectName: "description"; x: 400; y: 64; width: parent.width - x; height: 296; align: Text.AlignLeft; verticalAlignment: Text.AlignTop; wraps: true }
    Well {
        anchors { fill: parent; topMargin: 384 }

        Picture { objectName: "element"; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72 }
        Explanation { objectName: "Neutral"; term: QT_TR_NOOP("Neutral: it has no element.") }
        Explanation { objectName: "Ice"; term: QT_TR_NOOP("Frost: its hits can chill an opponent and slow it down.") }
        Explanation { objectName: "Fire"; term: QT_TR_NOOP("Burn: its hits can set an opponent alight for damage over time.") }
        Explanation { objectName: "Shock"; term: QT_TR_NOOP("Shock: its hits can stun an opponent for a moment.") }
    }
}
