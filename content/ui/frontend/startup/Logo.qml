import QtQuick
import Clank

// The game's emblem over its name.
Column {
    spacing: 4

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; source: "desktop/clankfray.svg" }
    Title { text: "Clankfray"; size: 140; font.letterSpacing: 8; font.italic: true; outlined: true }
}
