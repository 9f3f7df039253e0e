import QtQuick
import Clank

Popup {
    objectName: "screenGroup"
    titleTerm: QT_TR_NOOP("Voice clip")
    visible: false

    component Heading: Label {
        width: parent.width
        height: 80
        wraps: true
    }
    component Counter: Title {
        anchors { centerIn: parent; verticalCenterOffset: -10 }
        size: Theme.bannerText * 1.5
    }
    component Emblem: Icon {
        anchors { centerIn: parent; verticalCenterOffset: -10 }
        size: 170
    }
    component Action: Button {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        kind: Button.Primary
    }

    Item {
        objectName: "mainScreen"
        anchors.fill: parent

        Item {
            objectName: "hasRecording"
            anchors.fill: parent

            Heading { term: QT_TR_NOOP("Your voice clip is ready.") }
            Emblem { name: "sound"; color: Theme.info }
            IconButton { objectName: "play"; anchors { right: parent.right; bottom: parent.bottom } icon: "play" }
        }
        Item {
            objectName: "noRecording"
            anchors.fill: parent

            Heading { term: QT_TR_NOOP("You have no voice clip yet.") }
            Emblem { name: "sound"; color: Theme.disabledText }
        }
        Action { objectName: "record"; term: QT_TR_NOOP("Record") }
    }
    Item {
        objectName: "startRecordScreen"
        anchors.fill: parent

        Heading { term: QT_TR_NOOP("Get ready...") }
        Counter { objectName: "startCountdown"; text: "3"; color: Theme.primary }
    }
    Item {
        objectName: "recordingScreen"
        anchors.fill: parent

        Heading { term: QT_TR_NOOP("Recording") }
        Counter { objectName: "recordingCountdown"; text: "5"; color: Theme.danger }
        Action { objectName: "stop"; term: QT_TR_NOOP("Stop"); kind: Button.Danger }
    }
    Item {
        objectName: "recordDoneScreen"
        anchors.fill: parent

        Heading { term: QT_TR_NOOP("Recording finished") }
        Emblem { name: "tick"; color: Theme.good }
        Action { objectName: "playBack"; term: QT_TR_NOOP("Listen"); icon: "play" }
    }
}
