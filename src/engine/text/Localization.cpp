/*
 * Holds the current language and its texts in one Choice, made on first use from the saved
 * preference, so a data directory must be open by then. Lookups search a single map in which
 * English has already filled the gaps, and Translate gives back the term itself when it is not
 * there. Changing the language builds a new Choice, saves the code and raises the revision.
 */
#include "engine/text/Localization.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/Content.h"
#include "engine/storage/Preferences.h"
#include "engine/text/TranslationFile.h"

namespace clank {
namespace {

constexpr std::string_view kLanguageKey = "Language";

constexpr Language kLanguages[] = {
    {"en", "English", false, true},
    {"fr", "French", false, true},
    {"de", "German", false, true},
    {"es", "Spanish", false, true},
    {"zh-TW", "Chinese (Traditional)", false, true, "Noto Sans CJK TC"},
    {"zh-CN", "Chinese (Simplified)", false, true, "Noto Sans CJK SC"},
    {"ko", "Korean", false, true, "Noto Sans CJK KR"},
    {"ja", "Japanese", false, true, "Noto Sans CJK JP"},
    {"pt", "Portuguese", false, true},
    {"it", "Italian", false, true},
    {"ru", "Russian", false, true},
    {"hi", "Hindi", false, true, "Noto Sans Devanagari"},
    {"th", "Thai", false, true, "Noto Sans Thai UI"},
    {"ar", "Arabic", true, true, "Noto Sans Arabic UI"},
    {"nl", "Dutch", false, true},
};
// English has to stay first in the table: it fills the gaps of the others and is the choice when
// the saved code is not found.
constexpr const Language& kEnglish = kLanguages[0];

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
    // merge moves over only the terms that are not there yet, so English never replaces a
    // translation. Comparing addresses works because callers pass entries of kLanguages.
    if (language != &kEnglish) texts.merge(ReadTexts(kEnglish));
  }

  const Language* language;
  Translations texts;
  bool isRightToLeft;
};

const Language& SavedLanguage() {
  const Language* const saved = Localization::FindLanguage(Preferences::GetString(kLanguageKey));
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

std::string Localization::Format(std::string_view term, std::initializer_list<std::string_view> values) {
  return Fill(Translate(term), values);
}

std::string Localization::Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only one digit is read, so %10 is %1 and then a 0. A number without a value stays as it is:
    // with two values, %3 is copied unchanged. Inserted values are not searched for placeholders.
    const bool isPlaceholder = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
    const auto index = isPlaceholder ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
    if (index < values.size()) {
      filled += values.begin()[index];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

std::string Localization::Ordinal(int number) {
  // The English endings choose the term; each language writes every one of them its own way.
  const int lastTwo = std::abs(number) % 100;
  // 112 gives 12 and keeps the ending th, while 122 gives 22 and, by its last digit 2, takes nd.
  const int last = lastTwo % 10;
  const char* term = Term("%1th");
  // 1 has a term of its own without a placeholder; 21 and 101 use %1st.
  if (number == 1) {
    term = Term("1st");
  } else if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) term = Term("%1st");
    if (last == 2) term = Term("%1nd");
    if (last == 3) term = Term("%1rd");
  }
  return Format(term, {std::to_string(number)});
}

std::span<const Language> Localization::Languages() {
  return kLanguages;
}

const Language* Localization::FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

std::string_view Localization::CurrentLanguageName() {
  return Current().language->name;
}

const Language& Localization::CurrentLanguage() {
  return *Current().language;
}

std::string_view Localization::CurrentLanguageCode() {
  return Current().language->code;
}

void Localization::SetCurrentLanguageCode(std::string_view code) {
  const Language* const language = Localization::FindLanguage(code);
  if (!language) throw std::invalid_argument("There is no language with the code " + std::string(code));
  // The texts are read before anything changes. If that throws, the old language stays, the
  // preference is not written and the revision does not move.
  Current() = Choice(*language);
  Preferences::SetString(kLanguageKey, code);
  ++revision;
}

bool Localization::IsRightToLeft() {
  return Current().isRightToLeft;
}

void Localization::SetRightToLeft(bool isRightToLeft) {
  // This lasts until the next change of language, which takes the flag from the table again.
  Current().isRightToLeft = isRightToLeft;
  ++revision;
}

int Localization::Revision() {
  return revision;
}

}  // namespace clank
