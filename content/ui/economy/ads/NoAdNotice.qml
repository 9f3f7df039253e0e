import QtQuick
import Clank

// Asked for an ad while none has loaded yet: the player hears of it, rather than nothing happening.
Prompt {
    objectName: "screenGroup"
    screenLayer: Theme.noticeLayer
    titleTerm: QT_TR_NOOP("No ad yet")
    icon: "clock"
    messageTerm: QT_TR_NOOP("No ad is ready to show just now. Try again in a moment.")
    confirmTerm: QT_TR_NOOP("OK")
}
