pragma Singleton
import QtQuick

// Every colour, size and layer that screens share.
QtObject {
    // The engine sets these three.
    property bool underground: false
    property bool rightToLeft: false
    // The language reads from right to left: screens mirror their lists, bars and arrows, but not the fight.
    property bool mirrored: false

    // Steel, from the deepest to the lightest.
    readonly property color night: underground ? "#0b0616" : "#070b12"
    readonly property color well: underground ? "#130b24" : "#0c131e"
    readonly property color panel: underground ? "#2a1b4a" : "#1d2a3d"
    readonly property color raised: underground ? "#4b3384" : "#384d6b"
    readonly property color edge: underground ? "#7a58c4" : "#5b7599"

    // The main action, information, and the two verdicts.
    readonly property color primary: underground ? "#b4f22a" : "#ffb224"
    readonly property color info: underground ? "#c58bff" : "#4de3ff"
    readonly property color danger: "#ff4d4d"
    readonly property color good: "#5fe06e"

    readonly property color text: "#f2f6fb"
    readonly property color mutedText: underground ? "#b7a6dc" : "#a3b4ca"
    readonly property color darkText: "#16110a"
    readonly property color disabled: "#39414d"
    readonly property color disabledText: "#8791a0"
    readonly property color shadow: "#90000000"
    readonly property color dim: Qt.alpha(night, 0.78)

    readonly property color coin: "#ffd23e"
    readonly property color gem: "#ff7ad9"

    // The same in both palettes.
    readonly property color common: "#c3ccd6"
    readonly property color uncommon: "#5fe06e"
    readonly property color rare: "#45a8ff"
    readonly property color legendary: "#ffc233"
    readonly property color ultimate: "#c86bff"
    readonly property color omega: "#ff4d5e"
    readonly property var rarities: [common, uncommon, rare, legendary, ultimate, omega]

    readonly property string font: "Play"
    // After the chosen language's own script font, which the code puts first.
    readonly property var fallbackFonts: ["Noto Sans"]
    // Also the least any text may shrink to when it would not fit otherwise.
    readonly property int smallText: 26
    readonly property int bodyText: 32
    readonly property int buttonText: 38
    readonly property int titleText: 50
    readonly property int bannerText: 110

    readonly property int touchSize: 88
    readonly property int gap: 20
    readonly property int margin: 40
    readonly property int cut: 22

    // For a root item's screenLayer. Layouts of one layer stack in the order of their objects.
    readonly property int backdropLayer: -100
    readonly property int pageLayer: 0
    readonly property int barLayer: 100
    readonly property int popupLayer: 200
    readonly property int tutorialLayer: 300
    readonly property int noticeLayer: 400
    readonly property int curtainLayer: 500
    readonly property int keyboardLayer: 600
    // The platform store's own sheets, above all of the game.
    readonly property int storeLayer: 700
    // An ad covers every other layer.
    readonly property int adLayer: 800
}
