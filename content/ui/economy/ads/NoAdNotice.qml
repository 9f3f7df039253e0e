import QtQuick
import Clank

// Asked for an ad while none has loaded yet: the player hears of it, rather than nothing happening.
Prompt {
    objectName: "screenGroup"
    screenLayer: Theme.noticeLayer
    titleTerm: "No ad yet"
    icon: "clock"
    messageTerm: "No ad is ready to show just now. Try again in a moment."
    confirmTerm: "OK"
}
