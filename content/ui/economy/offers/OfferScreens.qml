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
            titleTerm: "Instant crates, half price"
            descriptionTerm: "Open every crate the moment you win it, for good."
            firstIcon: "unlock"
            originalText: "$9.99"
            discountedText: "$4.99"
            takeTerm: "Buy"
        }
        OfferPanel {
            objectName: "gemDiscountOffer"
            titleTerm: "Gem deal"
            descriptionTerm: "A pile of gems for less than ever."
            firstIcon: "gem"
            firstColor: Theme.gem
            originalText: "$4.99"
            discountedText: "$2.99"
            takeTerm: "Buy"
        }
        OfferPanel {
            objectName: "gemsLegendOffer"
            titleTerm: "Gems and a Legendary crate"
            descriptionTerm: "Gems to spend and a Legendary crate to open at once."
            firstIcon: "gem"
            firstColor: Theme.gem
            secondIcon: "crate"
            originalText: "$4.99"
            discountedText: "$3.99"
            takeTerm: "Buy"
        }
        OfferPanel {
            objectName: "instantLegendOffer"
            titleTerm: "Starter bundle"
            descriptionTerm: "Instant crates for good, and a Legendary crate to open now."
            firstIcon: "unlock"
            secondIcon: "crate"
            originalText: "$9.99"
            discountedText: "$6.99"
            takeTerm: "Buy"
        }
        OfferPanel {
            objectName: "massiveGemsOffer"
            titleTerm: "Mountain of gems"
            descriptionTerm: "Ten thousand gems and a Legendary crate, at a price you won't see again."
            firstIcon: "gem"
            firstColor: Theme.gem
            secondIcon: "crate"
            originalText: "$49.99"
            discountedText: "$29.99"
            takeTerm: "Buy"
        }
        OfferPanel {
            objectName: "freeTrialOffer"
            titleTerm: "Try instant crates"
            descriptionTerm: "Open every crate the moment you win it, free for one hour."
            firstIcon: "unlock"
            priced: false
            takeTerm: "Try it free"
            takeIcon: "play"
        }
        OfferPanel {
            objectName: "watchAdOffer"
            titleTerm: "A free Legendary crate"
            descriptionTerm: "Watch a short video and open a Legendary crate."
            firstIcon: "video"
            firstColor: Theme.info
            secondIcon: "crate"
            priced: false
            takeTerm: "Watch"
            takeIcon: "video"
        }
        OfferPanel {
            objectName: "discordOffer"
            titleTerm: "Need a hand?"
            descriptionTerm: "Join our community chat and get help from other players and from us."
            firstIcon: "friends"
            firstColor: Theme.info
            priced: false
            timed: false
            takeTerm: "Join"
        }
    }
}
