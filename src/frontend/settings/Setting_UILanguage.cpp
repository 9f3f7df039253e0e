// The choice of language.

#include "core/app/GameInstance.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "frontend/settings/Setting_UI.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

// The name does three jobs: it finds the widget, travels with the click as its argument, and picks
// the row again in OnPressLanguageSelect. It must therefore match a widget and stay unique in the
// table.
struct LanguageButton {
  std::string_view name;
  std::string_view code;
};

constexpr LanguageButton kLanguages[] = {
    {"English", "en"},     {"France", "fr"}, {"Germany", "de"},  {"Spanish", "es"},    {"ChineseT", "zh-TW"},
    {"ChineseS", "zh-CN"}, {"Korean", "ko"}, {"Japanese", "ja"}, {"Portuguese", "pt"}, {"Italian", "it"},
    {"Russian", "ru"},     {"Hindi", "hi"},  {"Thai", "th"},     {"Arabic", "ar"},     {"Dutch", "nl"}};

constexpr float kArabicDelay = 1;

/// The right-to-left flag stays clear after a choice made here; screens mirror by the language itself.
void Apply(std::string_view code) {
  Localization::SetCurrentLanguageCode(code);
  Localization::SetRightToLeft(false);
}

}  // namespace

void Setting_UI::BindLanguages() {
  m_LanguageScreen = Find("languages");
  Find<Button>("language")->OnClick(this, &Setting_UI::OnPressLanguage);
  Find<Button>("languages/close")->OnClick(this, &Setting_UI::CloseLanguageScreen);
  for (const LanguageButton& language : kLanguages) {
    // The bound name views a string literal, which lives for the whole run, so a click long after
    // this loop still reads valid text.
    Find<Button>(language.name)->OnClick(this, &Setting_UI::OnPressLanguageSelect, language.name);
  }
}

void Setting_UI::Start() {
  if (Localization::CurrentLanguageName() == "Arabic" && !GameInstance::m_IsArabicText) StartStep(ReapplyArabic());
}

TimedStep Setting_UI::ReapplyArabic() {
  // Set before the wait, so that a Start that runs meanwhile finds the flag up and begins no
  // second pass.
  GameInstance::m_IsArabicText = true;
  // The language is already Arabic here, so going through English makes the later "ar" a change of
  // code and not a repeat.
  Apply("en");
  co_await Wait(kArabicDelay);
  Apply("ar");
}

void Setting_UI::OnPressLanguage() {
  OpenPopup(m_LanguageScreen);
  MarkCurrentLanguage();
}

void Setting_UI::CloseLanguageScreen() {
  ClosePopup(m_LanguageScreen);
}

void Setting_UI::OnPressLanguageSelect(std::string_view language) {
  SoundManager::PlayAudio("SFX_UIChime3");
  for (const LanguageButton& button : kLanguages) {
    // A name that is not in the table applies nothing, and the language stays as it was.
    if (button.name == language) Apply(button.code);
  }
  MarkCurrentLanguage();
  ShowVersion();  // The settings screen stays open beneath, and its version line is written by code.
}

void Setting_UI::MarkCurrentLanguage() {
  for (const LanguageButton& button : kLanguages) {
    Find(button.name)->Find("mark")->SetActive(button.code == Localization::CurrentLanguageCode());
    // The result is dereferenced at once, so a row added to the table needs a code that
    // FindLanguage knows.
    Find(button.name)->Find("unfinished")->SetActive(!Localization::FindLanguage(button.code)->isComplete);
  }
}

}  // namespace clank
