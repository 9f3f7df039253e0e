// The game's texts in every language: each term the game shows is translated in every language that is marked complete,
// and no translation loses a number that the code fills in, or a tag. tools/scripts/update-texts keeps the term lists
// up to date, and the test tools.update-texts fails when they are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/storage/Content.h"
#include "engine/text/Localization.h"
#include "engine/text/TranslationFile.h"

namespace clank {
namespace {

/// What the code replaces in a text, and the rich-text tags, in order.
std::vector<std::string> FilledPieces(const std::string& text) {
  static const std::regex pieces(R"(%[1-9]|\{[0-9]+(:[^}]*)?\}|1234567890555555|(^|[^0-9])555(?![0-9])|<[^>]*>)");
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pieces); match != std::sregex_iterator(); ++match) {
    std::string piece = match->str();
    if (piece.ends_with("555") && !piece.ends_with("0555555")) piece = "555";
    found.push_back(piece);
  }
  std::ranges::sort(found);
  return found;
}

struct TextFiles {
  /// Every term that the game shows.
  std::string terms;
  /// The English texts of the terms that are keys.
  std::vector<std::string> english;
  /// The translations.
  std::string language;
};

/// One line for each term that has no translation (when the language must be complete) or one that lost a piece.
std::vector<std::string> Problems(const TextFiles& files, bool mustBeComplete) {
  Translations english;
  for (const std::string& path : files.english) ReadTranslationFile(path, english);
  Translations translated;
  ReadTranslationFile(files.language, translated);

  std::vector<std::string> problems;
  for (const std::string& term : ReadTranslationTerms(files.terms)) {
    const auto found = translated.find(term);
    if (found == translated.end()) {
      if (mustBeComplete) problems.push_back("\"" + term + "\" has no translation");
      continue;
    }
    const auto inEnglish = english.find(term);
    const std::string& source = inEnglish == english.end() ? term : inEnglish->second;
    if (FilledPieces(source) != FilledPieces(found->second)) {
      problems.push_back("\"" + found->second + "\" does not keep the numbers and tags of \"" + source + "\"");
    }
  }
  std::ranges::sort(problems);
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  return problems;
}

TEST(Texts, EveryLanguageKeepsWhatTheCodeFillsInAndACompleteOneHasEveryTerm) {
  const std::vector<std::string> english = Content::List("text/en", ".ts");
  for (const Language& language : Localization::Languages()) {
    const std::string code(language.code);
    const std::vector<std::string> problems =
        // An English term with no text of its own is its own text.
        Problems({"text/en/Game.ts", english, "text/" + code + "/Game.ts"}, language.isComplete && code != "en");
    EXPECT_TRUE(problems.empty()) << code << " has " << problems.size() << " faults, such as " << problems.front();
  }
}

TEST(Texts, TheCheckFindsAMissingTextAndLostPiecesOfEachKind) {
  const TextFiles files{"text/checks/Terms.ts", {"text/checks/English.ts"}, "text/checks/Broken.ts"};
  const std::vector<std::string> expected = {
      "\"Check_Keyed\" has no translation",
      "\"Prix {0}\" does not keep the numbers and tags of \"Price {0:#,0}\"",
      "\"Touchez ici\" does not keep the numbers and tags of \"Tap <b>here</b>\"",
      "\"Version %2\" does not keep the numbers and tags of \"Version %1\"",
      "\"Vous avez perdu la ceinture\" does not keep the numbers and tags of \"You lost the match title to "
      "1234567890555555\"",
  };
  EXPECT_EQ(Problems(files, true), expected);
  EXPECT_EQ(Problems(files, false).size(), expected.size() - 1) << "an unfinished language may lack a text";
}

}  // namespace
}  // namespace clank
