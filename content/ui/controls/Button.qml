import QtQuick
import Clank

// A button with a caption, an icon or both. Items put in it lie over its face.
ButtonArea {
    id: button

    enum Kind { Plain, Primary, Info, Danger }

    property int kind: Button.Plain
    property alias term: caption.term
    property alias text: caption.text
    property alias textSize: caption.size
    property alias icon: symbol.name
    // White keeps the colours of an icon that has its own.
    property alias iconColor: symbol.color
    readonly property Item label: caption
    readonly property Item graphic: symbol

    readonly property color paint: interactable ? [Theme.raised, Theme.primary, Theme.info, Theme.danger][kind] : Theme.disabled
    readonly property color ink: !interactable ? Theme.disabledText : kind === Button.Primary || kind === Button.Info ? Theme.darkText : Theme.text
    readonly property bool lit: hovered && interactable

    width: 340
    height: 96

    Plate {
        anchors { fill: parent; topMargin: 7 }
        cut: face.cut
        minorCut: face.minorCut
        color: Qt.darker(button.paint, 2.4)
        glow: button.interactable ? 16 : 0
        glowColor: button.lit || button.kind === Button.Primary ? Qt.alpha(button.paint, 0.45) : Theme.shadow
    }
    Plate {
        id: face

        readonly property real padding: 22
        readonly property real iconRoom: symbol.source ? symbol.size + (caption.text ? 14 : 0) : 0

        y: button.pressed || !button.interactable ? 5 : 0
        width: button.width
        height: button.height - 7
        cut: Math.min(Theme.cut, height / 4)
        minorCut: 4
        color: button.pressed && button.interactable ? Qt.darker(button.paint, 1.12) : button.lit ? Qt.lighter(button.paint, 1.22) : button.paint
        shade: 0.2
        borderWidth: 2.5
        borderColor: Qt.tint(button.paint, button.lit ? "#d0ffffff" : button.interactable ? "#60ffffff" : "#18ffffff")

        Plate {
            anchors { fill: parent; margins: 5 }
            cut: face.cut - 3
            minorCut: 2
            fill: 0.48
            fillFrom: Plate.TopEdge
            color: !button.interactable ? "transparent" : button.kind === Button.Plain ? "#14ffffff" : "#2affffff"
        }
        Icon {
            id: symbol

            x: (face.width - face.iconRoom - caption.contentWidth) / 2
            y: (face.height - height) / 2
            size: Math.min(face.height * 0.6, face.width * 0.6)
            color: button.ink
        }
        Title {
            id: caption

            anchors { fill: parent; margins: 8; leftMargin: face.padding + face.iconRoom; rightMargin: face.padding }
            wraps: true
            size: Theme.buttonText
            color: button.ink
        }
    }
}
