import QtQuick
import Clank

// An underground league rank: the division's badge with its sub-rank, or the legend's with its place and points,
// and below it the crowns of the rank's stars.
Item {
    id: widget

    // 1 is the league screen's size; smaller ones are for tables and the calendar.
    property real size: 1
    readonly property real badge: 220 * size
    readonly property real crownSize: 66 * size
    readonly property real crownStep: 72 * size

    width: 300 * size
    height: 330 * size

    component CrownRow: Clip {
        property int count: 2
        property real crown: 54

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: count * crown + (count - 1) * crown * 6 / 66
        height: crown
        visible: false
        motion: Clip.PopIn
        duration: 0.3
        playsWhenShown: false
    }

    Clip {
        objectName: "backGlow"
        x: (widget.width - width) / 2
        y: widget.badge / 2 - height / 2
        width: widget.badge * 1.5
        height: width
        visible: false
        motion: Clip.PopIn
        duration: 0.5

        Picture { anchors.fill: parent; source: "pictures/leagues/Glow.svg" }
    }
    Clip {
        id: slam

        objectName: "slamIn"
        x: (widget.width - width) / 2
        width: widget.badge
        height: widget.badge
        motion: Clip.Stamp
        duration: 0.3
        playsWhenShown: false

        Picture { objectName: "rankIcon"; anchors.fill: parent; source: "pictures/leagues/Division1.svg" }
    }
    Plate {
        anchors { horizontalCenter: slam.horizontalCenter; verticalCenter: slam.bottom; verticalCenterOffset: -16 * widget.size }
        width: Math.max(88 * widget.size, rank.contentWidth + 36 * widget.size)
        height: 62 * widget.size
        cut: 12 * widget.size
        color: Theme.night
        borderWidth: 2
        borderColor: Theme.primary

        Title {
            id: rank

            objectName: "rankText"
            anchors.fill: parent
            size: Math.max(Theme.smallText, 48 * widget.size)
            color: Theme.primary
        }
    }
    Icon {
        objectName: "shield"
        anchors { right: slam.right; top: slam.top; rightMargin: -10 * widget.size }
        visible: false
        size: 96 * widget.size
        name: "shield"
        color: Theme.info
    }
    Title {
        objectName: "rankUp"
        anchors { horizontalCenter: slam.horizontalCenter; bottom: slam.top }
        visible: false
        term: QT_TR_NOOP("Rank up!")
        size: Theme.bodyText
        color: Theme.primary
    }
    Label {
        objectName: "points"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width
        height: 56 * widget.size
        visible: false
        size: Math.max(Theme.smallText, 40 * widget.size)
        bold: true
        color: Theme.primary
    }
    CrownRow {
        objectName: "stars2"
        count: 2
        crown: widget.crownSize

        UGCrownSlot { objectName: "crown0"; size: widget.crownSize }
        UGCrownSlot { objectName: "crown1"; x: 1 * widget.crownStep; size: widget.crownSize }
    }
    CrownRow {
        objectName: "stars3"
        count: 3
        crown: widget.crownSize

        UGCrownSlot { objectName: "crown0"; size: widget.crownSize }
        UGCrownSlot { objectName: "crown1"; x: 1 * widget.crownStep; size: widget.crownSize }
        UGCrownSlot { objectName: "crown2"; x: 2 * widget.crownStep; size: widget.crownSize }
    }
    CrownRow {
        objectName: "stars4"
        count: 4
        crown: widget.crownSize

        UGCrownSlot { objectName: "crown0"; size: widget.crownSize }
        UGCrownSlot { objectName: "crown1"; x: 1 * widget.crownStep; size: widget.crownSize }
        UGCrownSlot { objectName: "crown2"; x: 2 * widget.crownStep; size: widget.crownSize }
        UGCrownSlot { objectName: "crown3"; x: 3 * widget.crownStep; size: widget.crownSize }
    }
    CrownRow {
        objectName: "stars5"
        count: 5
        crown: widget.crownSize

        UGCrownSlot { objectName: "crown0"; size: widget.crownSize }
        UGCrownSlot { objectName: "crown1"; x: 1 * widget.crownStep; size: widget.crownSize }
        UGCrownSlot { objectName: "crown2"; x: 2 * widget.crownStep; size: widget.crownSize }
        UGCrownSlot { objectName: "crown3"; x: 3 * widget.crownStep; size: widget.crownSize }
        UGCrownSlot { objectName: "crown4"; x: 4 * widget.crownStep; size: widget.crownSize }
    }
}
