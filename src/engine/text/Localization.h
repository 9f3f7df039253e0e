#pragma once

#include <initializer_list>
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
  /// Every term has its text in this language. The others show English where theirs is missing, and say so.
  bool isComplete = false;
  /// The font family that draws its script, where the game's own font cannot.
  std::string_view font;
};

/// The interface language and its texts, which are the Qt Linguist files in content/text/<language code>/.
/// A term is the source text of a message there; most terms are simply their own English text.
/// Marks a literal as a term for the extraction of texts, where the code keeps it to translate later.
constexpr const char* Term(const char* term) {
  return term;
}

class Localization {
 public:
  /// The term's text in the current language, or else in English, or else the term itself.
  static std::string Translate(std::string_view term);
  /// The same, but empty when neither language has the term.
  static std::optional<std::string> TryTranslate(std::string_view term);
  /// The term's text with %1, %2, ... replaced by the values, so that each language puts them where its words want
  /// them. A value is put in as it stands.
  static std::string Format(std::string_view term, std::initializer_list<std::string_view> values);
  /// Replaces %1, %2, ... in a text that is already translated.
  static std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

  /// A place in a ranking as the current language writes it: "1st", "1er", "1.", "第1名".
  static std::string Ordinal(int number);

  static std::span<const Language> Languages();
  static const Language* FindLanguage(std::string_view code);
  static const Language& CurrentLanguage();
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
