/*
 * Checks which language is chosen, where a missing text is taken from, and how values and ordinals
 * are put into a text. The saved preference is set before the first call to Localization, which
 * reads it then; later changes go through SetCurrentLanguageCode(), which also saves them.
 */
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include "engine/storage/Content.h"
#include "engine/storage/Preferences.h"
#include "engine/text/TranslationFile.h"

namespace clank {
namespace {

TEST(Localization, StartsInTheSavedLanguageAndFallsBackToEnglishThenToTheTerm) {
  Preferences::SetString("Language", "de");
  EXPECT_EQ(Localization::Translate("Sample_Greeting"), "Grüß dich & los");
  EXPECT_EQ(Localization::Translate("Sample_Farewell"), "Goodbye") << "the German text is unfinished";
  EXPECT_EQ(Localization::Translate("No such term"), "No such term");
  EXPECT_FALSE(Localization::TryTranslate("No such term"));
}

TEST(Localization, AChoiceIsSavedAndAnUnknownOneChangesNothing) {
  Preferences::SetString("Language", "xx");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
  Localization::SetCurrentLanguageCode("ar");
  // The failed call must leave Arabic in force and in the preferences, as the next three lines
  // check.
  EXPECT_THROW(Localization::SetCurrentLanguageCode("xx"), std::invalid_argument);
  EXPECT_EQ(Localization::CurrentLanguageName(), "Arabic");
  EXPECT_TRUE(Localization::IsRightToLeft());
  EXPECT_EQ(Preferences::GetString("Language"), "ar");
}

TEST(Localization, TwoTextsForOneTermAreAnError) {
  // Stands for a term already read from another file: the reader adds to the map it is given and
  // refuses to overwrite an entry.
  Translations texts{{"Sample_Greeting", "Hi"}};
  EXPECT_THROW(ReadTranslationFile("text/en/Samples.ts", texts), ContentError);
}

TEST(Localization, FillsInValuesWhereTheLanguagePutsThem) {
  Preferences::SetString("Language", "de");
  // The German text names its values in the other order, so the second value, 3, comes first.
  EXPECT_EQ(Localization::Format("Sample_Order %1 %2", {"Ronin", "3"}), "3. Sieg gegen Ronin");
  // %3 has no value and the % after 100 has no number, so both stay as they are.
  EXPECT_EQ(Localization::Fill("%2 and %1, 100%, %3", {"a", "b"}), "b and a, 100%, %3") << "a stray % stays";
  const std::pair<int, const char*> places[] = {{1, "1."}, {2, "2."}, {11, "11."}, {23, "23."}};
  for (const auto& [place, text] : places) EXPECT_EQ(Localization::Ordinal(place), text);
  Localization::SetCurrentLanguageCode("en");
  // The last two digits decide: 11 to 13 take "th" in any hundred, as in 111 and 1013, while 101
  // ends in 01 and takes "st".
  const std::pair<int, const char*> english[] = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"},   {13, "13th"},
      {21, "21st"}, {22, "22nd"}, {100, "100th"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {1013, "1013th"}};
  for (const auto& [place, text] : english) EXPECT_EQ(Localization::Ordinal(place), text);
}

TEST(Localization, EveryLanguageLoads) {
  for (const Language& language : Localization::Languages()) {
    EXPECT_NO_THROW(Localization::SetCurrentLanguageCode(language.code));
  }
}

}  // namespace
}  // namespace clank
