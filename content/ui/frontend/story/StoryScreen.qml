import QtQuick
import Clank

// A story dialogue over the main menu: a portrait on each side and the line in a box below them.
Item {
    // The speaker's name, on a tab over the box's edge on the speaker's side.
    component SpeakerTab: Plate {
        width: Math.max(300, name.implicitWidth + 2 * Theme.margin)
        height: 72
        cut: 18
        minorCut: 4
        color: Theme.primary
        shade: 0.25
        glow: 16
        glowColor: Theme.shadow
        visible: false

        Title { id: name; objectName: "name"; anchors.centerIn: parent; size: Theme.bodyText; color: Theme.darkText }
    }

    property int screenLayer: Theme.popupLayer

    anchors.fill: parent

    Dimmer {
        objectName: "screenGroup"

        // The portrait's own place is the middle of this slot.
        Item {
            objectName: "leftSlot"
            anchors { left: parent.left; bottom: box.top; leftMargin: Theme.margin; bottomMargin: -60 }
            width: 640
            height: 720

            Picture { objectName: "leftImage"; anchors.fill: parent }
        }
        // The portrait's own place is the middle of this slot.
        Item {
            objectName: "rightSlot"
            anchors { right: parent.right; bottom: box.top; rightMargin: Theme.margin; bottomMargin: -60 }
            width: 640
            height: 720

            Picture { objectName: "rightImage"; anchors.fill: parent }
        }
        Panel {
            id: box

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: 300
            cut: 34
            glow: 40

            Label {
                objectName: "dialogue"
                anchors { fill: parent; margins: Theme.margin; rightMargin: buttons.width + 2 * Theme.margin }
                size: Theme.buttonText
                wraps: true
                align: Text.AlignLeft
            }
            Column {
                id: buttons

                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
                spacing: Theme.gap

                Button { objectName: "next"; width: 340; term: QT_TR_NOOP("Next"); icon: Theme.mirrored ? "left" : "right"; kind: Button.Primary; visible: false }
                Button { objectName: "closeStory"; width: 340; term: QT_TR_NOOP("Continue"); icon: "tick"; kind: Button.Primary; visible: false }
                Button { objectName: "skip"; width: 340; term: QT_TR_NOOP("Skip"); visible: false }
            }
        }
        SpeakerTab { objectName: "leftSpeaker"; x: box.x + 80; y: box.y - height / 2 }
        SpeakerTab { objectName: "rightSpeaker"; x: box.x + box.width - width - 80; y: box.y - height / 2 }
    }
    Prompt {
        objectName: "bossWarning"
        titleTerm: QT_TR_NOOP("Boss fight")
        icon: "warning"
        accent: Theme.danger
        messageTerm: QT_TR_NOOP("Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.")
        cancelTerm: QT_TR_NOOP("Not yet")
        confirmTerm: QT_TR_NOOP("Fight anyway")
        confirmKind: Button.Danger
    }
}
