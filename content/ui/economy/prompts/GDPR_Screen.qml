import QtQuick
import Clank

Page {
    // Over the tutorial's hints, which wait for the answer; under the first-run name, which comes first.
    screenLayer: Theme.noticeLayer - 20

    Prompt {
        objectName: "screenGroup"
        titleTerm: QT_TR_NOOP("Your data")
        icon: "info"
        messageTerm: QT_TR_NOOP("May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.")
        cancelTerm: QT_TR_NOOP("No")
        confirmTerm: QT_TR_NOOP("Yes")
        room: 140

        Button {
            objectName: "privacyPolicy"
            anchors { bottom: parent.bottom; bottomMargin: 96 + Theme.margin; horizontalCenter: parent.horizontalCenter }
            width: 460
            icon: "info"
            term: QT_TR_NOOP("Privacy policy")
        }
    }
}
