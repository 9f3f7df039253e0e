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
            titleTerm: "Friends"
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
                term: "No friends yet. Find a pilot by name, and send a friend request."
                size: Theme.buttonText
                color: Theme.mutedText
                wraps: true
            }
            Row {
                anchors { bottom: parent.bottom; horizontalCenter: rows.horizontalCenter }
                spacing: Theme.margin

                IconButton { objectName: "previous"; icon: "left" }
                Title { objectName: "page"; width: 200; height: Theme.touchSize; size: Theme.buttonText }
                IconButton { objectName: "next"; icon: "right" }
            }

            // The search
            Item {
                objectName: "search"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: 520

                Title { id: findTitle; width: parent.width; term: "Find a pilot"; size: Theme.buttonText; color: Theme.info }
                Button {
                    objectName: "searchBox"
                    anchors { top: findTitle.bottom; topMargin: Theme.gap }
                    width: parent.width
                    term: "Type a name"
                    icon: "search"
                }
                Label {
                    objectName: "searching"
                    y: 230
                    width: parent.width
                    term: "Searching..."
                    color: Theme.mutedText
                }
                Label {
                    objectName: "notFound"
                    y: 230
                    width: parent.width
                    term: "Nobody has that name."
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
                        term: "Send request"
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
                    term: "Request sent!"
                    color: Theme.good
                    visible: false
                }
            }
        }

        NamedPrompt {
            objectName: "friendInvite"
            titleTerm: "Friend request"
            accent: Theme.info
            messageTerm: "wants to be your friend."
            cancelTerm: "Decline"
            confirmTerm: "Accept"
        }
        NamedPrompt {
            objectName: "deletePrompt"
            titleTerm: "Remove friend"
            accent: Theme.danger
            messageTerm: "will no longer be your friend."
            cancelTerm: "Keep"
            confirmTerm: "Remove"
            confirmKind: Button.Danger
        }
        Waiting { objectName: "loading"; term: "Loading friends..." }
    }
}
