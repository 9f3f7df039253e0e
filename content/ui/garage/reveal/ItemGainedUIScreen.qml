import QtQuick
import Clank

TouchArea {
    // Over the pop-ups from which crates are opened.
    property int screenLayer: Theme.popupLayer + 10

    component Heading: Title {
        anchors { centerIn: parent; verticalCenterOffset: -440 }
        width: 1700
        height: 110
        size: 80
        outlined: true
    }
    component Hint: Title {
        anchors { centerIn: parent; verticalCenterOffset: 455 }
        width: 900
        size: Theme.bodyText
        color: Theme.mutedText
    }
    component Value: Stat { size: 56; outlined: true }

    objectName: "screenGroup"
    anchors.fill: parent
    visible: false

    Backdrop {}
    TouchArea {
        objectName: "openCrate"
        anchors.fill: parent

        Rays { anchors.centerIn: parent; width: 1200 }
        Heading { objectName: "crateName" }
        Clip {
            anchors.centerIn: parent
            width: 640
            height: 640
            motion: Clip.Stamp

            Clip {
                anchors.fill: parent
                motion: Clip.Bob
                duration: 1.6
                loops: true

                Picture { objectName: "crateImage"; anchors.fill: parent; source: "pictures/crates/Normal.png" }
            }
        }
        Hint { term: QT_TR_NOOP("Tap to open"); size: Theme.titleText; color: Theme.text }
    }
    TouchArea {
        objectName: "nextItem"
        anchors.fill: parent
        visible: false

        Rays { anchors { centerIn: parent; verticalCenterOffset: -40 } width: 1400; color: Theme.info }
        Heading { objectName: "itemName" }
        Clip {
            anchors { centerIn: parent; verticalCenterOffset: -40 }
            width: card.width
            height: card.height
            motion: Clip.PopIn
            duration: 0.3

            GainedItemView { id: card; width: 540; textSize: Theme.buttonText; tuneWidth: width * 0.92 }
        }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            objectName: "stats"
            anchors { centerIn: parent; verticalCenterOffset: 345 }
            spacing: 72

            Value { objectName: "health"; icon: "health"; iconColor: Theme.good }
            Value { objectName: "attack"; icon: "attack"; iconColor: Theme.primary }
            Value { objectName: "shield"; icon: "shield"; iconColor: Theme.rare }
            Value { objectName: "energy"; icon: "energy"; iconColor: Theme.info }
            Value { objectName: "chipSlots"; icon: "chip"; iconColor: Theme.info }
        }
        Hint { term: QT_TR_NOOP("Tap to continue") }
    }
    Button {
        objectName: "collectAll"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        visible: false
        width: 400
        kind: Button.Info
        term: QT_TR_NOOP("Collect all")
    }
    Item {
        objectName: "summary"
        anchors.fill: parent
        visible: false

        Rays { anchors.centerIn: parent; width: 1400; opacity: 0.5 }
        Heading { term: QT_TR_NOOP("You got") }
        Grid { objectName: "tiles"; anchors.centerIn: parent; spacing: 16 }
        TouchArea {
            objectName: "closeArea"
            anchors.fill: parent

            Button {
                objectName: "collect"
                anchors { centerIn: parent; verticalCenterOffset: 440 }
                width: 440
                kind: Button.Primary
                term: QT_TR_NOOP("Collect")
            }
        }
    }
}
