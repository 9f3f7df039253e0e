import QtQuick
import Clank

// New or returning player. It lies over the no-connection screen, whose retry never makes an account.
TouchArea {
    property int screenLayer: Theme.noticeLayer + 10

    objectName: "choicePage"
    anchors.fill: parent
    visible: false

    Backdrop {}
    Column {
        anchors.centerIn: parent
        spacing: 28

        Logo { id: logo }
        Label { width: logo.width; height: 70; term: QT_TR_NOOP("Build a giant robot. Send it into the ring."); size: Theme.buttonText; color: Theme.info }
        Button {
            objectName: "newPlayer"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            height: 140
            term: QT_TR_NOOP("New player")
            textSize: Theme.titleText
            icon: "play"
            kind: Button.Primary
        }
        Button { objectName: "oldPlayer"; anchors.horizontalCenter: parent.horizontalCenter; width: 640; term: QT_TR_NOOP("I have an account code") }
        Label { objectName: "problem"; width: logo.width; height: 84; wraps: true; color: Theme.danger }
    }
}
