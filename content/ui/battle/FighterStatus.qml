import QtQuick
import Clank

// One robot's owner, HP, attack and booster.
Item {
    id: status
    property bool mirrored: false
    property bool compact: false
    // Stands until the fighter names its owner, which a generated one never does.
    property alias ownerTerm: owner.term
    readonly property int textSize: compact ? Theme.smallText : Theme.bodyText

    width: 720
    height: booster.y + booster.height

    Item {
        objectName: "hp"
        width: parent.width
        height: health.y + health.height

        Plate {
            width: parent.width
            height: health.y + 10
            cut: 12
            minorCut: 12
            color: Qt.alpha(Theme.night, 0.6)
        }
        Label {
            id: owner
            objectName: "owner"
            x: status.mirrored ? status.width - width - 20 : 20
            // All of the row that the attack leaves, so that a long name is not cut short.
            width: status.width - attack.width - 60
            height: status.textSize + 14
            size: status.textSize
            bold: true
            align: status.mirrored ? Text.AlignRight : Text.AlignLeft
        }
        Stat {
            id: attack
            objectName: "atkText"
            x: status.mirrored ? 20 : status.width - width - 20
            y: (owner.height - height) / 2
            size: Theme.smallText
            icon: "attack"
            iconColor: Theme.primary
        }
        StatusBar {
            id: health
            y: owner.height
            width: status.width
            height: status.compact ? 38 : 50
            mirrored: status.mirrored
        }
        Label {
            objectName: "hpText"
            anchors { fill: health; leftMargin: 30; rightMargin: 30 }
            size: status.textSize
            bold: true
            outlined: true
            align: owner.align
        }
    }
    StatusBar {
        id: booster
        objectName: "booster"
        x: status.mirrored ? status.width - width - 14 : 14
        y: health.y + health.height + 2
        width: status.width * 0.55
        height: status.compact ? 18 : 22
        mirrored: status.mirrored
        barColor: Theme.info
        trailColor: Theme.raised
    }
}
