import QtQuick
import Clank

// What a build without an ad network shows in place of an ad. It covers every screen and takes every touch.
TouchArea {
    id: standIn

    property int screenLayer: Theme.adLayer
    property string formatTerm: QT_TR_NOOP("Rewarded ad")
    property bool rewarded: true

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.night
    }
    Picture {
        anchors.centerIn: parent
        width: 1600
        height: 1600
        source: "ui/theme/Rays.svg"
        color: Theme.info
        opacity: 0.2
    }
    Panel {
        anchors.centerIn: parent
        width: 1200
        height: 660
        cut: 40

        Column {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Title {
                width: parent.width
                height: 80
                term: QT_TR_NOOP("Ad stand-in")
                color: Theme.info
            }
            Label {
                width: parent.width
                height: 60
                term: standIn.formatTerm
                size: Theme.buttonText
                color: Theme.mutedText
            }
            Label {
                width: parent.width
                height: 120
                term: QT_TR_NOOP("No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.")
                wraps: true
            }
            Label {
                width: parent.width
                height: 50
                term: standIn.rewarded ? QT_TR_NOOP("The reward comes when the countdown ends.") : QT_TR_NOOP("The game goes on when the countdown ends.")
                size: Theme.smallText
                color: Theme.mutedText
            }
            Label {
                objectName: "countdown"
                width: parent.width
                height: 180
                size: Theme.bannerText
                bold: true
                color: Theme.primary
            }
        }
    }
    Button {
        objectName: "skip"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        width: 440
        term: standIn.rewarded ? QT_TR_NOOP("Skip, no reward") : QT_TR_NOOP("Skip")
    }
}
