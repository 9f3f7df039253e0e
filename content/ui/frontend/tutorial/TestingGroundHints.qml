import QtQuick
import Clank

// The test run's hints: a start of their own, then a page at a time on boosting. Two pages wait for a boost.
Page {
    component List: Item { anchors.fill: parent; visible: false }
    component Card: HintCard { anchors.horizontalCenter: parent.horizontalCenter; y: 200 }
    component Next: Button { objectName: "next"; width: 260; term: QT_TR_NOOP("Next"); kind: Button.Primary }

    screenLayer: Theme.tutorialLayer

    ButtonArea { objectName: "tutorialStart"; anchors.fill: parent; visible: false }

    List {
        objectName: "list0"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: QT_TR_NOOP("The testing ground"); bodyTerm: QT_TR_NOOP("Here nothing can hurt your robot, so try out its moves before your first real fight."); Next {} }
        }
    }
    List {
        objectName: "list1"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: QT_TR_NOOP("Boosters"); bodyTerm: QT_TR_NOOP("Your robot fights by itself. You steer it with short bursts of its boosters."); Next {} }
        }
    }
    List {
        objectName: "list2"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: QT_TR_NOOP("Boost sideways"); bodyTerm: QT_TR_NOOP("Tap one of the arrows at the bottom left to dash that way.") }
        }
    }
    List {
        objectName: "list3"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: QT_TR_NOOP("Well done"); bodyTerm: QT_TR_NOOP("Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health."); Next {} }
        }
    }
    List {
        objectName: "list4"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: QT_TR_NOOP("Boost upwards"); bodyTerm: QT_TR_NOOP("Tap the up arrow at the bottom right to jump.") }
        }
    }
    List {
        objectName: "list5"
        Item {
            objectName: "page0"
            anchors.fill: parent
            Card { titleTerm: QT_TR_NOOP("Ready for the arena"); bodyTerm: QT_TR_NOOP("Jump over a charge, dash in behind. Try it out, then end the test."); Next {} }
        }
    }

    Button {
        objectName: "endTest"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        width: 360
        visible: false
        term: QT_TR_NOOP("End test")
        icon: "back"
        kind: Button.Primary
    }
}
