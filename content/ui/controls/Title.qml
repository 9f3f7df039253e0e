import QtQuick
import Clank

// A heading in capitals.
Label {
    size: Theme.titleText
    bold: true
    font.capitalization: Font.AllUppercase
}
