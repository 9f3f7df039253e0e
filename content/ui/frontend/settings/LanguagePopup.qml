import QtQuick
import Clank

Popup {
    visible: false
    titleTerm: QT_TR_NOOP("Language")
    panelWidth: 1260
    panelHeight: 760

    component Language: Choice { width: 380; textSize: Theme.bodyText }

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: Theme.gap

        Language { objectName: "English"; text: "English" }
        Language { objectName: "France"; text: "Français" }
        Language { objectName: "Germany"; text: "Deutsch" }
        Language { objectName: "Spanish"; text: "Español" }
        Language { objectName: "Portuguese"; text: "Português" }
        Language { objectName: "Italian"; text: "Italiano" }
        Language { objectName: "Dutch"; text: "Nederlands" }
        Language { objectName: "Russian"; text: "Русский" }
        Language { objectName: "Arabic"; text: "العربية" }
        Language { objectName: "Hindi"; text: "हिन्दी" }
        Language { objectName: "Thai"; text: "ไทย" }
        Language { objectName: "Korean"; text: "한국어" }
        Language { objectName: "Japanese"; text: "日本語" }
        Language { objectName: "ChineseS"; text: "简体中文" }
        Language { objectName: "ChineseT"; text: "繁體中文" }
    }
}
