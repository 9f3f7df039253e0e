import QtQuick
import Clank

// An amount of coins or gems.
Stat {
    enum Currency { Coins, Gems }

    property int currency: Price.Coins

    icon: currency === Price.Gems ? "gem" : "coin"
    size: Theme.buttonText
}
