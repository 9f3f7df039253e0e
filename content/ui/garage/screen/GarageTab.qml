import QtQuick
import Clank

// Opens the row of one kind of part. It beckons while the robot is `wanted` to have one.
Button {
    id: tab

    property string picture
    property alias titleTerm: caption.term
    property bool open: false
    property bool wanted: false

    width: 300
    height: 100
    kind: open ? Button.Primary : Button.Plain

    Picture { x: 12; y: 4; width: 84; height: 84; source: tab.picture ? "pictures/parts/" + tab.picture + ".png" : "" }
    Title { id: caption; x: 106; width: 180; height: 92; align: Text.AlignLeft; size: Theme.bodyText; color: tab.ink }
    Clip {
        x: tab.width - 30
        y: -4
        width: 42
        height: 42
        opacity: tab.wanted && !tab.open ? 1 : 0
        motion: Clip.Pulse
        amount: 2
        duration: 0.9
        loops: true

        Badge { text: "!" }
    }
}
