import QtQuick
import Clank

// One year of past seasons: the rank of each month the player took part in.
Item {
    width: 1580
    height: 680

    component Month: Well {
        property alias term: name.term
        property alias slotName: slot.objectName

        width: 250
        height: 290

        Label { id: name; y: 6; width: parent.width; height: 40; size: Theme.smallText; color: Theme.mutedText }
        // Behind the rank, for a month without a season.
        Label { anchors.centerIn: parent; text: "-"; size: Theme.titleText; color: Qt.alpha(Theme.edge, 0.6) }
        Item { id: slot; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } width: 210; height: 231 }
    }

    // Each year stands on a plate of its own, so that two pages in view are told apart.
    Plate {
        anchors { fill: parent; margins: -14 }
        cut: 26
        color: Qt.alpha(Theme.raised, 0.35)
        borderWidth: 2
        borderColor: Qt.alpha(Theme.edge, 0.8)
    }
    Title { objectName: "year"; width: parent.width; height: 70; size: Theme.titleText; color: Theme.primary }
    Grid {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        y: 84
        columns: 6
        columnSpacing: 16
        rowSpacing: 16

        Month { term: QT_TR_NOOP("January"); slotName: "month1" }
        Month { term: QT_TR_NOOP("February"); slotName: "month2" }
        Month { term: QT_TR_NOOP("March"); slotName: "month3" }
        Month { term: QT_TR_NOOP("April"); slotName: "month4" }
        Month { term: QT_TR_NOOP("May"); slotName: "month5" }
        Month { term: QT_TR_NOOP("June"); slotName: "month6" }
        Month { term: QT_TR_NOOP("July"); slotName: "month7" }
        Month { term: QT_TR_NOOP("August"); slotName: "month8" }
        Month { term: QT_TR_NOOP("September"); slotName: "month9" }
        Month { term: QT_TR_NOOP("October"); slotName: "month10" }
        Month { term: QT_TR_NOOP("November"); slotName: "month11" }
        Month { term: QT_TR_NOOP("December"); slotName: "month12" }
    }
}
