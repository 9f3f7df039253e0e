import QtQuick

// What lies outside it is neither drawn nor touched.
Item {
    clip: true
}
