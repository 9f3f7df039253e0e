import QtQuick

// An invisible rectangle that takes the pointer, and keeps it from whatever lies behind.
Item {
    property bool takesTouches: true
}
