import QtQuick
import Clank

// What an online fight adds over the fight display: the start countdown and the ready button, and after the match
// the verdict with the vote for a rematch or the way back.
Page {
    id: arena
    screenLayer: Theme.barLayer

    Clip {
        objectName: "countdownPanel"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        // The guest's panel reads out how long each robot has faced the wrong way, which takes more room.
        width: countdown.text.length > 4 ? 760 : 300
        height: 96
        motion: Clip.PopIn
        Plate { anchors.fill: parent; slant: 24; color: Qt.alpha(Theme.night, 0.8); borderWidth: 3; borderColor: Theme.edge }
        Title {
            id: countdown
            objectName: "countdown"
            anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
            text: "30"
            size: Theme.titleText
            color: Theme.primary
        }
    }

    Button {
        objectName: "ready"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
        width: 420
        term: "Ready"
        kind: Button.Primary
    }

    Item {
        objectName: "votes"
        anchors.fill: parent
        visible: false

        Clip {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
            width: 760
            height: 140
            motion: Clip.Stamp
            Plate {
                anchors.fill: parent
                slant: 40
                color: Qt.alpha(Theme.night, 0.85)
                borderWidth: 4
                borderColor: Theme.primary
                glow: 30
                glowColor: Qt.alpha(Theme.primary, 0.5)
            }
            Title {
                objectName: "victory"
                anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
                term: "Victory"
                size: Theme.bannerText
                color: Theme.primary
            }
            Title {
                objectName: "defeat"
                anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
                visible: false
                term: "Defeat"
                size: Theme.bannerText
                color: Theme.danger
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            spacing: Theme.gap * 2
            Button { objectName: "restart"; width: 380; icon: "refresh"; term: "Rematch"; kind: Button.Primary }
            Button { objectName: "back"; width: 380; icon: "back"; term: "Back to menu" }
        }
    }
}
