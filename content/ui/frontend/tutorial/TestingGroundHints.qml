import QtQuick
import Clank

// The test run's hints: a start of their own, then a page at a time on boosting. Two pages wait for a boost.
Page {
    component List: Item { anchors.fill: parent; visible: false }
    component Card: HintCard { anchors.horizontalCenter: parent.horizontalCenter; y: 200 }
    component Next: Button { objectName: "next"; width: 260; term: "Next"; kind: Button.Primary }

    screenLayer: Theme.tutorialLayer

    ButtonArea { objectName: "tutorialStart"; anchors.fill: parent; visible: false }

    List {
        objectName: "list0"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: "The testing ground"; bodyTerm: "Here nothing can hurt your robot, so try out its moves before your first real fight."; Next {} }
        }
    }
    List {
        objectName: "list1"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: "Boosters"; bodyTerm: "Your robot fights by itself. You steer it with short bursts of its boosters."; Next {} }
        }
    }
    List {
        objectName: "list2"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: "Boost sideways"; bodyTerm: "Tap one of the arrows at the bottom left to dash that way." }
        }
    }
    List {
        objectName: "list3"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: "Well done"; bodyTerm: "Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health."; Next {} }
        }
    }
    List {
        objectName: "list4"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: "Boost upwards"; bodyTerm: "Tap the up arrow at the bottom right to jump." }
        }
    }
    List {
        objectName: "list5"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: "Ready for the arena"; bodyTerm: "Jump over a charge, dash in behind. Try it out, then end the test."; Next {} }
        }
    }

    Button {
        objectName: "endTest"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        width: 360
        visible: false
        term: "End test"
        icon: "back"
        kind: Button.Primary
    }
}
