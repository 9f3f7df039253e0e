import QtQuick
import Clank

Page {
    screenLayer: Theme.popupLayer

    component Section: Panel {
        id: section

        default property alias rows: column.data
        property alias titleTerm: heading.term

        width: 520
        height: 830

        Title { id: heading; x: 36; y: 24; width: section.width - 2 * x; align: Text.AlignLeft; size: Theme.buttonText; color: Theme.info }
        Column { id: column; x: heading.x; y: 92; width: heading.width; spacing: 14 }
    }
    component Option: Tick { width: parent.width }
    component Action: Button { width: parent.width; textSize: Theme.bodyText }
    component Note: Label { width: parent.width; wraps: true; align: Text.AlignLeft; size: Theme.smallText; color: Theme.mutedText }

    TouchArea {
        objectName: "screenGroup"
        anchors.fill: parent
        visible: false

        Backdrop {}
        Header {
            titleTerm: QT_TR_NOOP("Settings")

            Label {
                objectName: "version"
                x: Theme.mirrored ? Theme.margin : parent.width - Theme.margin - width
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.mutedText
            }
        }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { centerIn: parent; verticalCenterOffset: 64 }
            spacing: 30

            Section {
                titleTerm: QT_TR_NOOP("Sound and look")

                Option { objectName: "music"; term: QT_TR_NOOP("Music") }
                SliderUI { objectName: "musicVolume"; width: parent.width }
                Option { objectName: "effects"; term: QT_TR_NOOP("Sound effects") }
                SliderUI { objectName: "effectsVolume"; width: parent.width }
                Option { objectName: "lights"; term: QT_TR_NOOP("Bright lights") }
                Option { objectName: "notifications"; term: QT_TR_NOOP("Notifications") }
                Action { objectName: "language"; height: Theme.touchSize; icon: "globe"; term: QT_TR_NOOP("Language") }
            }
            Section {
                titleTerm: QT_TR_NOOP("Fights")

                Choice { objectName: "automatic"; width: parent.width; icon: "robot"; term: QT_TR_NOOP("Automatic") }
                Note { height: 84; term: QT_TR_NOOP("Your robot walks and attacks by itself. You boost.") }
                Choice { objectName: "manual"; width: parent.width; icon: "pilot"; term: QT_TR_NOOP("Manual") }
                Note { height: 84; term: QT_TR_NOOP("You move it, and you choose when to attack.") }
                Option { objectName: "autoFight"; term: QT_TR_NOOP("Auto fight") }
                Note { term: QT_TR_NOOP("It even boosts by itself.") }
                Option { objectName: "fightDisplay"; term: QT_TR_NOOP("Show the fight display") }
            }
            Section {
                titleTerm: QT_TR_NOOP("Account")
                width: 720

                PlayerRenameUI { objectName: "rename"; width: parent.width; height: 150 }
                Action { objectName: "connect"; icon: "lock" }
                Action { objectName: "cloudSave"; icon: "up"; term: QT_TR_NOOP("Save to the cloud") }
                Action { objectName: "cloudLoad"; icon: "down"; term: QT_TR_NOOP("Load cloud save") }
                Action { objectName: "links"; icon: "friends"; term: QT_TR_NOOP("Links") }
                Action { objectName: "restorePurchases"; icon: "shop"; term: QT_TR_NOOP("Restore purchases"); visible: false }
                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    spacing: 14

                    Action { objectName: "reset"; width: 317; term: QT_TR_NOOP("Reset game"); kind: Button.Danger }
                    Action { objectName: "delete"; width: 317; term: QT_TR_NOOP("Delete account"); kind: Button.Danger }
                }
            }
        }
    }
    LanguagePopup { objectName: "languages" }
    AccountPrompts {}
}
