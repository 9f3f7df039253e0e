#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace clank {

struct Language {
  std::string_view code;
  /// In English.
  std::string_view name;
  bool isRightToLeft = false;
};

/// The interface language and its texts, which are the Qt Linguist files in content/text/<language code>/.
/// A term is the source text of a message there; most terms are simply their own English text.
class Localization {
 public:
  /// The term's text in the current language, or else in English, or else the term itself.
  static std::string Translate(std::string_view term);
  /// The same, but empty when neither language has the term.
  static std::optional<std::string> TryTranslate(std::string_view term);

  static std::span<const Language> Languages();
  static std::string_view CurrentLanguageName();
  static std::string_view CurrentLanguageCode();
  /// Changes the language for this run and the next. Throws for a code that is not among Languages().
  static void SetCurrentLanguageCode(std::string_view code);

  /// Whether labels swap left and right alignment. Each change of language sets it anew. The letters themselves always
  /// run the way their script does.
  static bool IsRightToLeft();
  static void SetRightToLeft(bool isRightToLeft);

  /// A number that changes with the language and with the right-to-left flag.
  static int Revision();
};

}  // namespace clank
