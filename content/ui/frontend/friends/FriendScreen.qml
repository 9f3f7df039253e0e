import QtQuick
import Clank

// The friend list, the search for other pilots, and the answers to friend requests.
Page {
    screenLayer: Theme.popupLayer

    Item {
        objectName: "screenGroup"
        anchors.fill: parent
        visible: false

        Popup {
            objectName: "friendPanel"
            titleTerm: QT_TR_NOOP("Friends")
            accent: Theme.info
            panelWidth: 1560
            panelHeight: 980

            Column {
                id: rows

                width: 900
                spacing: 12

                FriendRow { objectName: "row0" }
                FriendRow { objectName: "row1" }
                FriendRow { objectName: "row2" }
                FriendRow { objectName: "row3" }
                FriendRow { objectName: "row4" }
            }
            Label {
                objectName: "emptyNote"
                anchors { top: parent.top; topMargin: 160; horizontalCenter: rows.horizontalCenter }
                width: rows.width - 120
                height: 200
                visible: false
                term: QT_TR_NOOP("No friends yet. Find a pilot by name, and send a friend request.")
                size: Theme.buttonText
                color: Theme.mutedText
                wraps: true
            }
            Row {
                layoutDirection: Theme.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                anchors { bottom: parent.bottom; horizontalCenter: rows.horizontalCenter }
                spacing: Theme.margin

                IconButton { objectName: "previous"; icon: Theme.mirrored ? "right" : "left" }
                Title { objectName: "page"; width: 200; height: Theme.touchSize; size: Theme.buttonText }
                IconButton { objectName: "next"; icon: Theme.mirrored ? "left" : "right" }
            }

            // The search
            Item {
                objectName: "search"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: 520

                Title { id: findTitle; width: parent.width; term: QT_TR_NOOP("Find a pilot"); size: Theme.buttonText; color: Theme.info }
                Button {
                    objectName: "searchBox"
                    anchors { top: findTitle.bottom; topMargin: Theme.gap }
                    width: parent.width
                    term: QT_TR_NOOP("Type a name")
                    icon: "search"
                }
                Label {
                    objectName: "searching"
                    y: 230
                    width: parent.width
                    term: QT_TR_NOOP("Searching...")
                    color: Theme.mutedText
                }
                Label {
                    objectName: "notFound"
                    y: 230
                    width: parent.width
                    term: QT_TR_NOOP("Nobody has that name.")
                    color: Theme.danger
                    visible: false
                }
                Well {
                    objectName: "found"
                    y: 210
                    width: parent.width
                    height: 280
                    visible: false

                    Label {
                        objectName: "foundName"
                        x: Theme.gap
                        y: 24
                        width: parent.width - 2 * x
                        size: Theme.buttonText
                        bold: true
                    }
                    Button {
                        objectName: "add"
                        anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
                        width: parent.width - 2 * Theme.gap
                        term: QT_TR_NOOP("Send request")
                        icon: "plus"
                        kind: Button.Primary
                    }
                }
                Label {
                    objectName: "connection"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Theme.touchSize
                    size: Theme.smallText
                    color: Theme.mutedText
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    objectName: "requestSent"
                    y: 510
                    width: parent.width
                    term: QT_TR_NOOP("Request sent!")
                    color: Theme.good
                    visible: false
                }
            }
        }

        NamedPrompt {
            objectName: "friendInvite"
            titleTerm: QT_TR_NOOP("Friend request")
            accent: Theme.info
            messageTerm: QT_TR_NOOP("wants to be your friend.")
            cancelTerm: QT_TR_NOOP("Decline")
            confirmTerm: QT_TR_NOOP("Accept")
        }
        NamedPrompt {
            objectName: "deletePrompt"
            titleTerm: QT_TR_NOOP("Remove friend")
            accent: Theme.danger
            messageTerm: QT_TR_NOOP("will no longer be your friend.")
            cancelTerm: QT_TR_NOOP("Keep")
            confirmTerm: QT_TR_NOOP("Remove")
            confirmKind: Button.Danger
        }
        Waiting { objectName: "loading"; term: QT_TR_NOOP("Loading friends...") }
    }
}
