import QtQuick
import Clank

// The special offers over the main menu. Only one panel shows at a time.
Page {
    screenLayer: Theme.popupLayer + 50

    Item {
        objectName: "allGroup"
        anchors.fill: parent

        OfferPanel {
            objectName: "halfPriceOffer"
            titleTerm: QT_TR_NOOP("Instant crates, half price")
            descriptionTerm: QT_TR_NOOP("Open every crate the moment you win it, for good.")
            firstIcon: "unlock"
            originalText: "$9.99"
            discountedText: "$4.99"
            takeTerm: QT_TR_NOOP("Buy")
        }
        OfferPanel {
            objectName: "gemDiscountOffer"
            titleTerm: QT_TR_NOOP("Gem deal")
            descriptionTerm: QT_TR_NOOP("A pile of gems for less than ever.")
            firstIcon: "gem"
            firstColor: Theme.gem
            originalText: "$4.99"
            discountedText: "$2.99"
            takeTerm: QT_TR_NOOP("Buy")
        }
        OfferPanel {
            objectName: "gemsLegendOffer"
            titleTerm: QT_TR_NOOP("Gems and a Legendary crate")
            descriptionTerm: QT_TR_NOOP("Gems to spend and a Legendary crate to open at once.")
            firstIcon: "gem"
            firstColor: Theme.gem
            secondIcon: "crate"
            originalText: "$4.99"
            discountedText: "$3.99"
            takeTerm: QT_TR_NOOP("Buy")
        }
        OfferPanel {
            objectName: "instantLegendOffer"
            titleTerm: QT_TR_NOOP("Starter bundle")
            descriptionTerm: QT_TR_NOOP("Instant crates for good, and a Legendary crate to open now.")
            firstIcon: "unlock"
            secondIcon: "crate"
            originalText: "$9.99"
            discountedText: "$6.99"
            takeTerm: QT_TR_NOOP("Buy")
        }
        OfferPanel {
            objectName: "massiveGemsOffer"
            titleTerm: QT_TR_NOOP("Mountain of gems")
            descriptionTerm: QT_TR_NOOP("Ten thousand gems and a Legendary crate, at a price you won't see again.")
            firstIcon: "gem"
            firstColor: Theme.gem
            secondIcon: "crate"
            originalText: "$49.99"
            discountedText: "$29.99"
            takeTerm: QT_TR_NOOP("Buy")
        }
        OfferPanel {
            objectName: "freeTrialOffer"
            titleTerm: QT_TR_NOOP("Try instant crates")
            descriptionTerm: QT_TR_NOOP("Open every crate the moment you win it, free for one hour.")
            firstIcon: "unlock"
            priced: false
            takeTerm: QT_TR_NOOP("Try it free")
            takeIcon: "play"
        }
        OfferPanel {
            objectName: "watchAdOffer"
            titleTerm: QT_TR_NOOP("A free Legendary crate")
            descriptionTerm: QT_TR_NOOP("Watch a short video and open a Legendary crate.")
            firstIcon: "video"
            firstColor: Theme.info
            secondIcon: "crate"
            priced: false
            takeTerm: QT_TR_NOOP("Watch")
            takeIcon: "video"
        }
        OfferPanel {
            objectName: "discordOffer"
            titleTerm: QT_TR_NOOP("Need a hand?")
            descriptionTerm: QT_TR_NOOP("Join our community chat and get help from other players and from us.")
            firstIcon: "friends"
            firstColor: Theme.info
            priced: false
            timed: false
            takeTerm: QT_TR_NOOP("Join")
        }
    }
}
