#include "engine/text/Localization.h"

#include <stdexcept>

#include "engine/storage/Content.h"
#include "engine/storage/Preferences.h"
#include "engine/text/TranslationFile.h"

namespace clank {
namespace {

constexpr std::string_view kLanguageKey = "Language";

constexpr Language kLanguages[] = {
    {"en", "English"},
    {"fr", "French"},
    {"de", "German"},
    {"es", "Spanish"},
    {"zh-TW", "Chinese (Traditional)"},
    {"zh-CN", "Chinese (Simplified)"},
    {"ko", "Korean"},
    {"ja", "Japanese"},
    {"pt", "Portuguese"},
    {"it", "Italian"},
    {"ru", "Russian"},
    {"hi", "Hindi"},
    {"th", "Thai"},
    {"ar", "Arabic", true},
    {"nl", "Dutch"},
};
constexpr const Language& kEnglish = kLanguages[0];

const Language* FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

Translations ReadTexts(const Language& language) {
  Translations texts;
  for (const std::string& path : Content::List("text/" + std::string(language.code), ".ts")) {
    ReadTranslationFile(path, texts);
  }
  return texts;
}

struct Choice {
  explicit Choice(const Language& chosen)
      : language(&chosen), texts(ReadTexts(chosen)), isRightToLeft(chosen.isRightToLeft) {
    if (language != &kEnglish) texts.merge(ReadTexts(kEnglish));
  }

  const Language* language;
  Translations texts;
  bool isRightToLeft;
};

const Language& SavedLanguage() {
  const Language* const saved = FindLanguage(Preferences::GetString(kLanguageKey));
  return saved ? *saved : kEnglish;
}

Choice& Current() {
  static Choice choice(SavedLanguage());
  return choice;
}

int revision = 0;

}  // namespace

std::string Localization::Translate(std::string_view term) {
  return TryTranslate(term).value_or(std::string(term));
}

std::optional<std::string> Localization::TryTranslate(std::string_view term) {
  const Translations& texts = Current().texts;
  const auto found = texts.find(term);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

std::span<const Language> Localization::Languages() {
  return kLanguages;
}

std::string_view Localization::CurrentLanguageName() {
  return Current().language->name;
}

std::string_view Localization::CurrentLanguageCode() {
  return Current().language->code;
}

void Localization::SetCurrentLanguageCode(std::string_view code) {
  const Language* const language = FindLanguage(code);
  if (!language) throw std::invalid_argument("There is no language with the code " + std::string(code));
  Current() = Choice(*language);
  Preferences::SetString(kLanguageKey, code);
  ++revision;
}

bool Localization::IsRightToLeft() {
  return Current().isRightToLeft;
}

void Localization::SetRightToLeft(bool isRightToLeft) {
  Current().isRightToLeft = isRightToLeft;
  ++revision;
}

int Localization::Revision() {
  return revision;
}

}  // namespace clank
