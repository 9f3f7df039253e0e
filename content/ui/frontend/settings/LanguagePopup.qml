import QtQuick
import Clank

Popup {
    visible: false
    titleTerm: QT_TR_NOOP("Language")
    panelWidth: 1260
    panelHeight: 860

    // A language whose texts are not all written yet says so, in its own words.
    component Language: Choice {
        id: language

        property string note

        width: 380
        height: 116
        textSize: Theme.bodyText
        Binding { target: language.label; property: "anchors.bottomMargin"; value: unfinished.visible ? 44 : 8 }

        Label {
            id: unfinished

            objectName: "unfinished"
            visible: false
            anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 40
            height: 32
            size: Theme.smallText
            color: Theme.mutedText
            text: language.note
        }
    }

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: Theme.gap

        Language { objectName: "English"; text: "English" }
        Language { objectName: "France"; text: "Français"; note: "En partie en anglais" }
        Language { objectName: "Germany"; text: "Deutsch"; note: "Teils auf Englisch" }
        Language { objectName: "Spanish"; text: "Español"; note: "En parte en inglés" }
        Language { objectName: "Portuguese"; text: "Português"; note: "Parte em inglês" }
        Language { objectName: "Italian"; text: "Italiano"; note: "In parte in inglese" }
        Language { objectName: "Dutch"; text: "Nederlands"; note: "Deels in het Engels" }
        Language { objectName: "Russian"; text: "Русский"; note: "Частично на английском" }
        Language { objectName: "Arabic"; text: "العربية"; note: "جزئيًا بالإنجليزية" }
        Language { objectName: "Hindi"; text: "हिन्दी"; note: "आंशिक रूप से अंग्रेज़ी में" }
        Language { objectName: "Thai"; text: "ไทย"; note: "บางส่วนเป็นภาษาอังกฤษ" }
        Language { objectName: "Korean"; text: "한국어"; note: "일부 영어로 표시" }
        Language { objectName: "Japanese"; text: "日本語"; note: "一部は英語で表示" }
        Language { objectName: "ChineseS"; text: "简体中文"; note: "部分内容为英文" }
        Language { objectName: "ChineseT"; text: "繁體中文"; note: "部分內容為英文" }
    }
}
