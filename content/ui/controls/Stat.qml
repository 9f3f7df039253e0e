import QtQuick
import Clank

// An icon beside a value, as wide as the two are. It has a Label and an Image.
Row {
    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
    id: stat

    property alias icon: symbol.name
    property alias iconColor: symbol.color
    property alias text: value.text
    property alias color: value.color
    property alias outlined: value.outlined
    property int size: Theme.bodyText
    readonly property Item label: value
    readonly property Item graphic: symbol

    spacing: size / 4

    Icon {
        id: symbol

        size: stat.size * 1.3
    }
    Label {
        id: value

        height: symbol.height
        size: stat.size
        bold: true
    }
}
