import QtQuick
import Clank

// The light behind a part's picture. Code gives it the rarity's colour.
Picture {
    objectName: "glow"
    source: "ui/garage/cards/Glow.svg"
}
