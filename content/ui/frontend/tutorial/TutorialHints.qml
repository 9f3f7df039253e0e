import QtQuick
import Clank

// The first-run tutorial's hints over the base menu and its garage. Code shows one group at a time, and cuts a hole in
// the shade around what that hint is about; the rest of the screen takes no touches meanwhile.
Page {
    id: hints

    component Shade: Plate { width: 0; height: 0; takesTouches: true; color: Qt.alpha(Theme.panel, 0.7) }
    component Group: Item { anchors.fill: parent; visible: false }
    // At the garage's right, below its totals and clear of the robot's slots.
    component GarageCard: HintCard { anchors.right: parent.right; anchors.rightMargin: Theme.margin; y: 250; width: 560; height: 250 }
    // At the menu's right, clear of the robot and above the fights.
    // Over the championship's prizes, below the tier's panel and clear of the bracket, where the player's row is.
    component ChampionshipCard: HintCard { anchors.right: parent.right; anchors.rightMargin: Theme.margin; y: 508; width: parent.width - 1140; height: 290 }
    // Above the crate's pop-up, over the veiled header: wide and low, as the room there is.
    component CrateCard: HintCard { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.verticalCenter; anchors.bottomMargin: 330 + Theme.gap; width: 1160; height: 180 }
    component MenuCard: HintCard { anchors.right: parent.right; anchors.rightMargin: Theme.margin; y: 190; width: 620; height: 250 }
    // At the menu's left, below the shop and above the pilot's button, near what is on that side.
    component LeftMenuCard: HintCard { x: Theme.margin; y: 290; width: 620; height: 250 }

    screenLayer: Theme.tutorialLayer

    // Code sizes and places the four pieces of shade around the hole.
    Item {
        objectName: "spotlight"
        anchors.fill: parent
        visible: false

        Shade { objectName: "shadeLeft" }
        Shade { objectName: "shadeRight" }
        Shade { objectName: "shadeBottom" }
        Shade { objectName: "shadeTop" }
    }

    Group {
        objectName: "hint0"
        HintCard {
            anchors { right: parent.right; rightMargin: Theme.margin * 2; verticalCenter: parent.verticalCenter }
            titleTerm: QT_TR_NOOP("Build your robot")
            bodyTerm: QT_TR_NOOP("Your first robot is still in pieces. Open the garage and put it together.")
            Button { objectName: "openGarage"; width: 420; term: QT_TR_NOOP("Open the garage"); icon: "wrench"; kind: Button.Primary }
        }
    }
    Group {
        objectName: "hint1"
        GarageCard { titleTerm: QT_TR_NOOP("Start with the core"); bodyTerm: QT_TR_NOOP("Every other part is mounted on the core. Tap the Core tab.") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint2"
        GarageCard { titleTerm: QT_TR_NOOP("Fit the core"); bodyTerm: QT_TR_NOOP("Drag the core from the shelf onto the robot.") }
    }
    Group {
        objectName: "hint3"
        Item {
            objectName: "equipHeadArmLeg"
            anchors.fill: parent
            GarageCard { titleTerm: QT_TR_NOOP("Head, arms and legs"); bodyTerm: QT_TR_NOOP("Fit one of each. Tap the Head, Arms and Legs tabs in turn.") }
            HintPointer { objectName: "tapHead" }
            HintPointer { objectName: "tapArm" }
            HintPointer { objectName: "tapLeg" }
        }
        Item {
            objectName: "dragHeadArmLeg"
            anchors.fill: parent
            visible: false
            GarageCard { titleTerm: QT_TR_NOOP("Drag it on"); bodyTerm: QT_TR_NOOP("Drag the part from the shelf onto the robot.") }
        }
    }
    Group {
        objectName: "hint4"
        Item {
            objectName: "equipWeapon"
            anchors.fill: parent
            GarageCard { titleTerm: QT_TR_NOOP("Arm your robot"); bodyTerm: QT_TR_NOOP("A robot without a weapon only pushes. Tap the Weapons tab.") }
            HintPointer { objectName: "pointer" }
        }
        Item {
            objectName: "dragWeapon"
            anchors.fill: parent
            visible: false
            GarageCard { titleTerm: QT_TR_NOOP("Into a hand"); bodyTerm: QT_TR_NOOP("Drag the weapon from the shelf onto one of the hands.") }
        }
    }
    Group {
        objectName: "hint5"
        Item {
            objectName: "equipChip"
            anchors.fill: parent
            GarageCard { titleTerm: QT_TR_NOOP("A chip for a special move"); bodyTerm: QT_TR_NOOP("Chips give your robot a move of its own. Tap the Chips tab.") }
            HintPointer { objectName: "tapChip" }
        }
        Item {
            objectName: "dragChip"
            anchors.fill: parent
            visible: false
            GarageCard { titleTerm: QT_TR_NOOP("Slot it in"); bodyTerm: QT_TR_NOOP("Drag the chip from the shelf into the head's chip slot.") }
        }
    }
    Group {
        objectName: "hint6"
        GarageCard { titleTerm: QT_TR_NOOP("Ready to roll"); bodyTerm: QT_TR_NOOP("Try your robot out on the testing ground. Tap Test run.") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint7"
        MenuCard { titleTerm: QT_TR_NOOP("Into the arena"); bodyTerm: QT_TR_NOOP("Every third win brings a crate of parts. Tap Fight!") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint8"
        Item {
            objectName: "cratePages"
            anchors.fill: parent
            Item {
                objectName: "cratePage0"
                anchors.fill: parent
                MenuCard { titleTerm: QT_TR_NOOP("Your first crate"); bodyTerm: QT_TR_NOOP("Your third win brought you a crate. Tap it in your rack.") }
                HintPointer { objectName: "pointer" }
            }
            Item {
                objectName: "cratePage1"
                anchors.fill: parent
                CrateCard { titleTerm: QT_TR_NOOP("Unlock it"); bodyTerm: QT_TR_NOOP("Crates take a while to open. Start the unlock.") }
            }
            Item {
                objectName: "cratePage2"
                anchors.fill: parent
                CrateCard { titleTerm: QT_TR_NOOP("No need to wait"); bodyTerm: QT_TR_NOOP("Open it at once with gems. This first time, none are taken.") }
            }
        }
    }
    Group {
        objectName: "hint9"
        LeftMenuCard { titleTerm: QT_TR_NOOP("The shop"); bodyTerm: QT_TR_NOOP("There is a free crate waiting for you in the shop.") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint10"
        Item {
            objectName: "freeCratePrompt"
            anchors.fill: parent
            HintCard {
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 620
                titleTerm: QT_TR_NOOP("A free crate")
                bodyTerm: QT_TR_NOOP("The shop gives a crate away every few hours. Tap it to open this one.")
            }
            HintPointer { objectName: "pointer" }
        }
    }
    Group {
        objectName: "hint11"
        LeftMenuCard { titleTerm: QT_TR_NOOP("New parts"); bodyTerm: QT_TR_NOOP("Your crates filled the garage. Go and see what you got.") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint12"
        Item {
            objectName: "tuningPages"
            anchors.fill: parent
            Item {
                objectName: "tuningPage0"
                anchors.fill: parent
                GarageCard { titleTerm: QT_TR_NOOP("Better parts"); bodyTerm: QT_TR_NOOP("Open a tab to see the parts of that kind.") }
            }
            Item {
                objectName: "tuningPage1"
                anchors.fill: parent
                MenuCard { titleTerm: QT_TR_NOOP("The championship"); bodyTerm: QT_TR_NOOP("Now fight for a place in your tier. Tap Championship.") }
                HintPointer { objectName: "pointer" }
            }
            Item {
                objectName: "tuningPage2"
                anchors.fill: parent
                // Between the upper slots, below the robot's totals and clear of the side panel that it speaks of.
                HintCard {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 250
                    width: 560
                    height: 250
                    titleTerm: QT_TR_NOOP("Fit and fuse")
                    bodyTerm: QT_TR_NOOP("Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.")
                }
            }
            Item {
                objectName: "tuningPage3"
                anchors.fill: parent
                MenuCard { titleTerm: QT_TR_NOOP("The championship"); bodyTerm: QT_TR_NOOP("Now fight for a place in your tier. Tap Championship.") }
                HintPointer { objectName: "pointer" }
            }
        }
    }
    Group {
        objectName: "hint13"
        ChampionshipCard { titleTerm: QT_TR_NOOP("A championship series"); bodyTerm: QT_TR_NOOP("Fight the series through. Your wins decide your place in the tier.") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint14"
        ChampionshipCard { titleTerm: QT_TR_NOOP("Your standing"); bodyTerm: QT_TR_NOOP("Here is how your tier stands. Open the tier map to see the road ahead.") }
        HintPointer { objectName: "pointer" }
    }
    Group {
        objectName: "hint15"
        // In the band below the header, clear of the map's cards and its row of bosses.
        HintCard {
            x: Theme.margin
            y: 134
            width: 940
            height: 226
            buttonRoom: 330
            titleTerm: QT_TR_NOOP("The tier map")
            bodyTerm: QT_TR_NOOP("Win series to climb the tiers. Bosses wait along the way.")
            Button { objectName: "tierMapDone"; width: 300; term: QT_TR_NOOP("Got it"); kind: Button.Primary }
        }
    }
    Group {
        objectName: "hint16"
        ChampionshipCard {
            titleTerm: QT_TR_NOOP("You are ready")
            bodyTerm: QT_TR_NOOP("That is all there is to learn. Good luck in the arena!")
            Button { objectName: "endTutorial"; width: 300; term: QT_TR_NOOP("Let's go"); kind: Button.Primary }
        }
    }
}
