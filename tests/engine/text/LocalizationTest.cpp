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
  EXPECT_THROW(Localization::SetCurrentLanguageCode("xx"), std::invalid_argument);
  EXPECT_EQ(Localization::CurrentLanguageName(), "Arabic");
  EXPECT_TRUE(Localization::IsRightToLeft());
  EXPECT_EQ(Preferences::GetString("Language"), "ar");
}

TEST(Localization, TwoTextsForOneTermAreAnError) {
  Translations texts{{"Sample_Greeting", "Hi"}};
  EXPECT_THROW(ReadTranslationFile("text/en/Samples.ts", texts), ContentError);
}

TEST(Localization, EveryLanguageLoads) {
  for (const Language& language : Localization::Languages()) {
    EXPECT_NO_THROW(Localization::SetCurrentLanguageCode(language.code));
  }
}

}  // namespace
}  // namespace clank
