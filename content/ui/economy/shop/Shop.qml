import QtQuick
import Clank

// The shop of both game modes: a strip of crates, coins, store products and, in the underground, the vendor's two
// parts. Each strip card opens its confirmation panel; the gem packs go straight to the store.
Page {
    id: shop

    component Section: Column {
        id: section

        property alias titleTerm: caption.term
        // A countdown beside the title, named so.
        property string noteName
        default property alias cards: row.data

        spacing: 12

        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            spacing: Theme.gap
            Label { id: caption; width: 300; height: 44; align: Text.AlignLeft; size: Theme.smallText; color: Theme.mutedText }
            Stat { objectName: section.noteName; visible: section.noteName !== ""; icon: "clock"; size: Theme.smallText; color: Theme.mutedText }
        }
        Row { id: row; spacing: Theme.gap; layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight }
    }
    component Gems: Grid {
        id: gems

        property string prefix

        columns: 4
        spacing: Theme.gap

        GemPack { objectName: gems.prefix + "0"; tier: 0 }
        GemPack { objectName: gems.prefix + "1"; tier: 1 }
        GemPack { objectName: gems.prefix + "2"; tier: 2 }
        GemPack { objectName: gems.prefix + "3"; tier: 3 }
        GemPack { objectName: gems.prefix + "4"; tier: 4 }
        GemPack { objectName: gems.prefix + "5"; tier: 5 }
        GemPack { objectName: gems.prefix + "6"; tier: 6 }
    }
    component Arrow: Clip {
        width: 80
        height: 80
        visible: false
        motion: Clip.Pulse
        duration: 0.9
        amount: 2
        loops: true

        Icon { size: parent.width; name: "down"; color: Theme.primary }
    }
    component VendorSlot: Panel {
        id: vendor

        property string slot

        width: 380
        height: 620
        color: Theme.panel

        RarityGlow { objectName: "vendorGlow" + vendor.slot; x: 50; y: 20; width: 280; height: 280 }
        Picture { objectName: "vendorPicture" + vendor.slot; x: 70; y: 40; width: 240; height: 240 }
        Title { objectName: "vendorName" + vendor.slot; x: 20; y: 310; width: 340; height: 56; size: Theme.buttonText; text: qsTr("Secret part") }
        Stat { objectName: "vendorPrice" + vendor.slot; anchors.horizontalCenter: parent.horizontalCenter; y: 380; icon: "coin"; text: "0" }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 16

            IconButton { objectName: "vendorInfo" + vendor.slot; icon: "info" }
            Button { objectName: "vendorBuy" + vendor.slot; width: 220; term: QT_TR_NOOP("Buy"); kind: Button.Primary }
        }
    }
    component RobotCard: ShopCard {
        iconName: "robot"
        iconColor: Theme.legendary
        accent: Theme.legendary
        detailTerm: QT_TR_NOOP("Licensed robot: 9 parts and 100,000 coins")
        priceText: "$7.99"
    }

    objectName: "screenGroup"
    visible: false

    TouchArea { anchors.fill: parent }
    Backdrop {}
    Header { id: header }
    Title { objectName: "workshopTitle"; x: Theme.mirrored ? parent.width - 192 - width : 192; width: 700; height: 124; align: Text.AlignLeft; text: qsTr("Shop") }
    Title { objectName: "blackmarketTitle"; x: Theme.mirrored ? parent.width - 192 - width : 192; width: 700; height: 124; align: Text.AlignLeft; color: Theme.ultimate; text: qsTr("Black market") }

    Button {
        objectName: "specialOffer"
        // Clear of the purses.
        x: Theme.mirrored ? 760 : parent.width - 760 - width
        anchors { top: parent.top; topMargin: 18 }
        width: 420
        height: Theme.touchSize
        visible: false
        kind: Button.Info

        Icon { objectName: "offerRemoveTime"; x: Theme.mirrored ? parent.width - 16 - width : 16; y: 12; size: 64; name: "clock"; color: Theme.darkText; visible: false }
        Icon { objectName: "offerCrate"; x: Theme.mirrored ? parent.width - 16 - width : 16; y: 12; size: 64; name: "crate"; color: Theme.darkText; visible: false }
        Icon { objectName: "offerGem"; x: Theme.mirrored ? parent.width - 16 - width : 16; y: 12; size: 64; name: "gem"; color: Theme.darkText; visible: false }
        // What it is over how long it runs; the face is 7 px shorter than the button.
        Label { x: Theme.mirrored ? parent.width - 96 - width : 96; y: 6; width: 300; height: 32; size: Theme.smallText; align: Text.AlignLeft; color: Theme.darkText; term: QT_TR_NOOP("Special offer") }
        Label { objectName: "offerTimer"; x: Theme.mirrored ? parent.width - 96 - width : 96; y: 38; width: 300; height: 38; align: Text.AlignLeft; color: Theme.darkText; bold: true }
    }

    TouchArea {
        objectName: "strip"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
        height: 720

        ClipArea {
            anchors.fill: parent

            Item {
                objectName: "slider"
                x: Theme.margin
                width: 6000
                height: parent.height

                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    objectName: "sliderBase"
                    spacing: 48

                    Section {
                        titleTerm: QT_TR_NOOP("Crates")

                        ShopCard {
                            objectName: "freeCrate"
                            picture: "pictures/crates/Normal.png"
                            titleTerm: QT_TR_NOOP("Free crate")
                            accent: Theme.good

                            Item {
                                objectName: "freeCrateNormal"
                                anchors.fill: parent
                                Label { x: 24; y: 396; width: 332; height: 96; size: Theme.smallText; color: Theme.good; wraps: true; term: QT_TR_NOOP("A gift from the workshop") }
                            }
                            Item {
                                objectName: "freeCrateUpgrade"
                                anchors.fill: parent
                                Label { x: 24; y: 396; width: 332; height: 96; size: Theme.smallText; color: Theme.mutedText; wraps: true; term: QT_TR_NOOP("Watch an ad to make it a Super crate") }
                            }
                            Label { objectName: "freeCrateTimer"; x: 25; y: 526; width: 330; height: 60; size: Theme.buttonText; bold: true; text: "6h 00m 00s" }
                            Badge { objectName: "freeCrateReady"; x: parent.width - width - 8; y: 8; visible: false; text: "!" }
                        }
                        ShopCard { objectName: "giant"; picture: "pictures/crates/NormalJumbo.png"; titleTerm: QT_TR_NOOP("Giant crate"); detailTerm: QT_TR_NOOP("Many parts at once"); priceIcon: "gem"; priceText: "300" }
                        ShopCard { objectName: "superGiant"; picture: "pictures/crates/MegaJumbo.png"; titleTerm: QT_TR_NOOP("Super giant crate"); detailTerm: QT_TR_NOOP("Many better parts"); priceIcon: "gem"; priceText: "1,200"; accent: Theme.rare }
                        ShopCard { objectName: "weaponCrate"; picture: "pictures/crates/Super.png"; titleTerm: QT_TR_NOOP("Weapon crate"); detailTerm: QT_TR_NOOP("Weapons only"); priceIcon: "gem"; priceText: "600" }
                        ShopCard { objectName: "chipCrate"; iconName: "chip"; iconColor: Theme.ultimate; titleTerm: QT_TR_NOOP("Chip crate"); detailTerm: QT_TR_NOOP("Chips only"); priceIcon: "gem"; priceText: "600" }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Coins and powers")

                        ShopCard { objectName: "coins"; iconName: "coin"; iconColor: Theme.coin; titleText: "1,000,000"; detailTerm: QT_TR_NOOP("A million coins"); priceIcon: "gem"; priceText: "300"; accent: Theme.coin }
                        Item {
                            objectName: "instantCrateGroup"
                            width: 380
                            height: 620

                            ShopCard { objectName: "instantCrate"; iconName: "clock"; iconColor: Theme.info; titleTerm: QT_TR_NOOP("Instant crates"); detailTerm: QT_TR_NOOP("Every crate opens at once, for good"); priceText: "$9.99"; accent: Theme.info }
                            Arrow { objectName: "instantCrateArrow"; x: 150; y: -60 }
                        }
                        Item {
                            objectName: "removeAdsGroup"
                            width: 380
                            height: 620

                            ShopCard { objectName: "removeAds"; iconName: "video"; titleTerm: QT_TR_NOOP("No more ads"); detailTerm: QT_TR_NOOP("For good"); priceText: "$4.99" }
                        }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Licensed robots")

                        RobotCard { objectName: "skyWardenBase"; picture: "pictures/parts/Core/Warhulk1.png"; titleText: "Sky Warden" }
                        RobotCard { objectName: "bronzeOathBase"; picture: "pictures/parts/Core/Warhulk2.png"; titleText: "Bronze Oath" }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Gems")

                        Gems { prefix: "gemSet" }
                    }
                }
                Row {
                    layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    objectName: "sliderUG"
                    spacing: 48

                    Section {
                        titleTerm: QT_TR_NOOP("Crates")

                        ShopCard { objectName: "ugGiant"; picture: "pictures/crates/UGNormalJumbo.png"; titleTerm: QT_TR_NOOP("Giant crate"); detailTerm: QT_TR_NOOP("Many underground parts"); priceIcon: "gem"; priceText: "450"; accent: Theme.ultimate }
                        ShopCard { objectName: "ugSuperGiant"; picture: "pictures/crates/UGMegaJumbo.png"; titleTerm: QT_TR_NOOP("Super giant crate"); detailTerm: QT_TR_NOOP("Many better underground parts"); priceIcon: "gem"; priceText: "1,800"; accent: Theme.ultimate }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Secret vendor")
                        noteName: "vendorTimer"

                        VendorSlot { slot: "0" }
                        VendorSlot { slot: "1" }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Powers")

                        Item {
                            objectName: "instantCrateGroupUG"
                            width: 380
                            height: 620

                            ShopCard { objectName: "instantCrateUG"; iconName: "clock"; iconColor: Theme.info; titleTerm: QT_TR_NOOP("Instant crates"); detailTerm: QT_TR_NOOP("Every crate opens at once, for good"); priceText: "$9.99"; accent: Theme.info }
                            Arrow { objectName: "instantCrateArrowUG"; x: 150; y: -60 }
                        }
                        Item {
                            objectName: "removeAdsGroupUG"
                            width: 380
                            height: 620

                            ShopCard { objectName: "removeAdsUG"; iconName: "video"; titleTerm: QT_TR_NOOP("No more ads"); detailTerm: QT_TR_NOOP("For good"); priceText: "$4.99" }
                        }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Licensed robots")

                        RobotCard { objectName: "skyWardenUG"; picture: "pictures/parts/Core/Warhulk1.png"; titleText: "Sky Warden" }
                        RobotCard { objectName: "bronzeOathUG"; picture: "pictures/parts/Core/Warhulk2.png"; titleText: "Bronze Oath" }
                    }
                    Section {
                        titleTerm: QT_TR_NOOP("Gems")

                        Gems { prefix: "gemSetUG" }
                    }
                }
            }
        }
    }
    Row {
        layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        spacing: Theme.margin

        IconButton { objectName: "jumpStart"; width: 160; icon: Theme.mirrored ? "right" : "left" }
        IconButton { objectName: "jumpEnd"; width: 160; icon: Theme.mirrored ? "left" : "right" }
    }

    // Confirmation panels of the main league
    ShopConfirm { objectName: "confirmGiant"; titleTerm: QT_TR_NOOP("Giant crate"); picture: "pictures/crates/NormalJumbo.png"; messageTerm: QT_TR_NOOP("A giant crate full of parts, opened at once."); priceIcon: "gem"; priceText: "300" }
    ShopConfirm { objectName: "confirmSuperGiant"; titleTerm: QT_TR_NOOP("Super giant crate"); picture: "pictures/crates/MegaJumbo.png"; messageTerm: QT_TR_NOOP("A super giant crate full of better parts, opened at once."); priceIcon: "gem"; priceText: "1,200" }
    ShopConfirm { objectName: "confirmWeapon"; titleTerm: QT_TR_NOOP("Weapon crate"); picture: "pictures/crates/Super.png"; messageTerm: QT_TR_NOOP("A crate of weapons, opened at once."); priceIcon: "gem"; priceText: "600" }
    ShopConfirm { objectName: "confirmChip"; titleTerm: QT_TR_NOOP("Chip crate"); iconName: "chip"; iconColor: Theme.ultimate; messageTerm: QT_TR_NOOP("A crate of chips, opened at once."); priceIcon: "gem"; priceText: "600" }
    ShopConfirm { objectName: "confirmInstantCrate"; titleTerm: QT_TR_NOOP("Instant crates"); iconName: "clock"; iconColor: Theme.info; messageTerm: QT_TR_NOOP("Every crate you win opens at once, for good. No more waiting."); priceText: "$9.99" }
    ShopConfirm { objectName: "confirmCoins"; titleTerm: QT_TR_NOOP("A million coins"); iconName: "coin"; iconColor: Theme.coin; messageTerm: QT_TR_NOOP("1,000,000 coins for your purse."); priceIcon: "gem"; priceText: "300" }
    ShopConfirm { objectName: "confirmRemoveAds"; titleTerm: QT_TR_NOOP("No more ads"); iconName: "video"; messageTerm: QT_TR_NOOP("No more ads between fights, for good."); priceText: "$4.99" }

    // Confirmation panels of the underground
    ShopConfirm { objectName: "confirmUGGiant"; titleTerm: QT_TR_NOOP("Giant crate"); picture: "pictures/crates/UGNormalJumbo.png"; messageTerm: QT_TR_NOOP("A giant crate of underground parts, opened at once."); priceIcon: "gem"; priceText: "450" }
    ShopConfirm { objectName: "confirmUGSuperGiant"; titleTerm: QT_TR_NOOP("Super giant crate"); picture: "pictures/crates/UGMegaJumbo.png"; messageTerm: QT_TR_NOOP("A super giant crate of better underground parts, opened at once."); priceIcon: "gem"; priceText: "1,800" }
    ShopConfirm { objectName: "confirmInstantCrateUG"; titleTerm: QT_TR_NOOP("Instant crates"); iconName: "clock"; iconColor: Theme.info; messageTerm: QT_TR_NOOP("Every crate you win opens at once, for good. No more waiting."); priceText: "$9.99" }
    ShopConfirm { objectName: "confirmRemoveAdsUG"; titleTerm: QT_TR_NOOP("No more ads"); iconName: "video"; messageTerm: QT_TR_NOOP("No more ads between fights, for good."); priceText: "$4.99" }
    Popup {
        objectName: "confirmVendor"
        titleTerm: QT_TR_NOOP("Secret part")
        visible: false
        panelWidth: 1100
        panelHeight: 760

        PartSheet { objectName: "vendorPart"; x: 0; y: 0 }
        Stat { objectName: "vendorPartPrice"; x: 500; y: 120; icon: "coin"; size: Theme.titleText; text: "0" }
        Stat { objectName: "vendorTimer2"; x: 500; y: 240; icon: "clock"; color: Theme.mutedText }
        Label { x: 500; y: 300; width: 500; height: 120; align: Text.AlignLeft; wraps: true; size: Theme.smallText; color: Theme.mutedText; term: QT_TR_NOOP("New parts come when the clock runs out.") }
        Button { objectName: "vendorPartBuy"; x: parent.width - width; y: parent.height - height; width: 460; term: QT_TR_NOOP("Buy"); kind: Button.Primary }
    }
    ShopConfirm {
        objectName: "skyWardenDetails"
        titleTerm: QT_TR_NOOP("Sky Warden")
        picture: "pictures/parts/Core/Warhulk1.png"
        messageTerm: QT_TR_NOOP("A licensed robot of the underground: all 9 of its parts, and 100,000 coins.")
        priceText: "$7.99"

        Button { objectName: "learnMore"; x: 460; anchors.bottom: parent.bottom; width: 300; term: QT_TR_NOOP("Learn more"); kind: Button.Info }
    }
    ShopConfirm {
        objectName: "bronzeOathDetails"
        titleTerm: QT_TR_NOOP("Bronze Oath")
        picture: "pictures/parts/Core/Warhulk2.png"
        messageTerm: QT_TR_NOOP("A licensed robot of the underground: all 9 of its parts, and 100,000 coins.")
        priceText: "$7.99"

        Button { objectName: "learnMore"; x: 460; anchors.bottom: parent.bottom; width: 300; term: QT_TR_NOOP("Learn more"); kind: Button.Info }
    }

    Popup {
        objectName: "freeCrateUpgradeScreen"
        titleTerm: QT_TR_NOOP("Free crate")
        visible: false
        panelHeight: 620

        Picture { x: 40; y: 10; width: 300; height: 300; source: "pictures/crates/Super.png" }
        Label { x: 380; y: 10; width: parent.width - 380; height: 300; align: Text.AlignLeft; wraps: true; term: QT_TR_NOOP("Watch an ad and the free crate becomes a Super crate.") }
        Row {
            layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Button { objectName: "takeNormal"; width: 420; term: QT_TR_NOOP("Take the normal crate") }
            Button { objectName: "watchAd"; width: 420; term: QT_TR_NOOP("Watch an ad"); icon: "video"; kind: Button.Primary }
        }
    }
    Prompt {
        objectName: "instantCrateActivated"
        titleTerm: QT_TR_NOOP("Instant crates")
        icon: "clock"
        iconColor: Theme.info
        messageTerm: QT_TR_NOOP("Every crate now opens at once.")
        confirmTerm: QT_TR_NOOP("OK")
    }
    Prompt {
        objectName: "instantCrateExpired"
        titleTerm: QT_TR_NOOP("Instant crates")
        icon: "clock"
        messageTerm: QT_TR_NOOP("Your free trial of instant crates is over. Keep them for good?")
        cancelTerm: QT_TR_NOOP("No, thanks")
        confirmTerm: QT_TR_NOOP("Keep them")
    }
}
