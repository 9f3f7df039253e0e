import QtQuick
import Clank

ButtonArea {
    id: skill

    property alias nameTerm: name.term
    property alias picture: icon.source
    property int level: 0
    property int maxLevel: 1
    property int masteryNeeded: 0
    property bool chosen: false

    objectName: "skill"
    width: 340
    height: 420

    Panel {
        anchors.fill: parent
        color: skill.interactable && (skill.chosen || skill.hovered) ? Theme.raised : Theme.panel
        scale: skill.pressed && skill.interactable ? 0.97 : 1
        borderWidth: skill.chosen ? 5 : 2
        borderColor: skill.chosen ? Theme.primary : Theme.edge

        Well {
            anchors { fill: parent; margins: 18; bottomMargin: 170 }

            Picture { id: icon; anchors.centerIn: parent; width: 150; height: 150; opacity: skill.interactable ? 1 : 0.25 }
            Icon { anchors.centerIn: parent; visible: !skill.interactable; size: 72; name: "lock" }
        }
        Title { id: name; x: 18; y: 262; width: parent.width - 2 * x; height: 64; size: Theme.bodyText }
        ProgressBar {
            id: bar

            x: 24
            y: 340
            width: parent.width - 2 * x
            height: 50
            visible: skill.interactable
            value: skill.level / skill.maxLevel
            barColor: Qt.darker(Theme.info, 1.5)

            Label { anchors.fill: parent; text: skill.level; bold: true; outlined: true }
        }
        Stat {
            anchors.centerIn: bar
            visible: !skill.interactable
            icon: "crown"
            iconColor: Theme.legendary
            text: qsTr("Mastery %1").arg(skill.masteryNeeded)
            size: Theme.smallText
        }
    }
}
