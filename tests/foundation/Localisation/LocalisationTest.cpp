/*
 * Runs the localisation manager on small language files written into the test scene. Start brings
 * it up in the stored or system language, with English loaded as the fallback, and Switch changes
 * the language; both let some frames pass, because loading takes effect only later. The results
 * are read as translations, as change events, and as what texts and a dropdown show.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Localisation/LocalizedText.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using LANGUAGE = LocalisationManager::LANGUAGE;

class LocalisationTest : public ScreenTest {
protected:
    LocalisationTest() {
        // Fixes the system language, so that the machine running the tests has no say in the
        // result.
        setenv("LC_ALL", "C", 1);
        Load(R"(
assets:
  Language_ENGLISH:
    type: TextAsset
    Text: '[{"Key": "Hi", "Text": "Hello"}, {"Key": "Bye", "Text": "Goodbye"}, {"Key": "Hush", "Text": "Quiet"}]'
  Language_HUNGARIAN: {type: TextAsset, Text: '[{"Key": "Hi", "Text": "Szia"}, {"Key": "Hush", "Text": ""}]'}
  Language_ROMANIAN: {type: TextAsset, Text: '[{"Key": "Hi", "Text": "Salut"}, {"Key": "Bye", "Text": "Pa"}]'}
)");
        LocalisationManager::OnLanguageChanged.Add(this, [this](LANGUAGE language) { Changes.push_back(language); });
    }

    void Start() {
        // The manager must exist before its fallback can be loaded, and the frames give the
        // loading time to end.
        LocalisationManager::AutoInit();
        LocalisationManager::Instance->InitializeFallbackAsync();
        Frames(4);
    }

    void Switch(LANGUAGE language) {
        LocalisationManager::Instance->UpdateUsedLanguage(language);
        Frames(2);
    }

    static std::string Translated(const std::string& key) { return LocalisationManager::GetTranslation(key); }

    // The languages reported since the fixture was made, in order, including one reported during
    // the start.
    std::vector<LANGUAGE> Changes;
};

TEST_F(LocalisationTest, StartsInTheStoredLanguageOrElseTheSystemOne) {
    // Each case is the stored index, the system locale and the language to expect. A stored 0
    // beats the Romanian system, while 30 belongs to no language and gives way to the system like
    // -1 does. Portuguese can be stored but is not taken from the system.
    const std::tuple<int, const char*, LANGUAGE> cases[] = {
        {40, "hu_HU.UTF-8", LANGUAGE::PORTUGUESE}, {0, "ro_RO", LANGUAGE::ENGLISH},  {30, "hu_HU", LANGUAGE::HUNGARIAN},
        {-1, "ro_RO.UTF-8", LANGUAGE::ROMANIAN},   {-1, "pt_PT", LANGUAGE::ENGLISH},
    };
    for (const auto& [stored, locale, expected] : cases) {
        Preferences::SetInt("Language_Index", stored);
        setenv("LC_ALL", locale, 1);
        Start();
        EXPECT_EQ(LocalisationManager::Instance->CurrentLanguage(), expected) << stored << " " << locale;
    }
}

TEST_F(LocalisationTest, EnglishStandsInOnlyForAKeyThatIsAbsent) {
    Start();
    Switch(LANGUAGE::ENGLISH);
    // English is already in use, so the switch changes nothing and stores nothing.
    EXPECT_FALSE(Preferences::HasKey("Language_Index"));

    Switch(LANGUAGE::HUNGARIAN);
    EXPECT_EQ(Translated("Hi"), "Szia");
    // Hungarian has no "Bye" and borrows the English one. Its "Hush" is there but empty, which
    // counts as missing and is not filled in from English.
    EXPECT_EQ(Translated("Bye"), "Goodbye");
    EXPECT_EQ(Translated("Hush"), "<MISS_KEY> \"Hush\"");
    EXPECT_EQ(Translated("Nonesuch"), "<MISS_KEY> \"Nonesuch\"");
    EXPECT_EQ(Preferences::GetInt("Language_Index"), 20);
    // Only the real change is reported, not the switch to the language already in use.
    EXPECT_EQ(Changes, std::vector{LANGUAGE::HUNGARIAN});
}

TEST_F(LocalisationTest, TheFilesOfALanguageAreMergedAndABadOneIsSkipped) {
    // The label adds these three files to the Romanian one of the fixture: one cut short, one
    // without text and one good.
    Load(R"(
labels: [Language_ROMANIAN]
assets:
  Broken: {type: TextAsset, Text: '[{"Key": '}
  Empty: {type: TextAsset}
  Later: {type: TextAsset, Text: '[{"Key": "Hi", "Text": "Bună", "Note": 1}]'}
)");
    Start();
    Switch(LANGUAGE::ROMANIAN);

    // The later file wins for a key that both have, and its unknown field does no harm. "Bye" is
    // still there from the first file.
    EXPECT_EQ(Translated("Hi"), "Bună");
    EXPECT_EQ(Translated("Bye"), "Pa");
    EXPECT_EQ(Logged("Error found in the file Broken"), 1);
    EXPECT_EQ(Logged("Text file is empty for the language <b>ROMANIAN</b>"), 1);
}

TEST_F(LocalisationTest, ALocalizedTextFollowsTheLanguageInWordsAndFont) {
    Start();
    LoadOnCanvas(R"([{Text: {Font: fonts/medium}, LocalizedText: {_identifier: Hi, _formatting: "{0}!"}}])");
    const Text& text = Find<Text>();
    EXPECT_EQ(text.GetText(), "Hello!");

    Switch(LANGUAGE::HUNGARIAN);
    EXPECT_EQ(text.GetText(), "Szia!");
    // The font changes with the language: Hungarian text is set in bold, and English gets the
    // medium one back below.
    EXPECT_EQ(text.Face->AssetName(), "fonts/bold");

    // While it is inactive the text does not follow the language. Setting a new key then brings
    // both words and font up to date.
    text.GetObject().SetActive(false);
    Switch(LANGUAGE::ENGLISH);
    EXPECT_EQ(text.GetText(), "Szia!");
    Find<LocalizedText>().SetText("Bye");
    EXPECT_EQ(text.GetText(), "Goodbye!");
    EXPECT_EQ(text.Face->AssetName(), "fonts/medium");
}

TEST_F(LocalisationTest, TheDropdownListsTheLanguagesAndOnlyTheLastChoiceCounts) {
    Preferences::SetInt("Language_Index", 10);
    Start();
    LoadOnCanvas("[{use: Dropdown, LanguageDropdown: {_dropdown: .}}]");
    Dropdown& dropdown = Find<Dropdown>();
    EXPECT_THAT(dropdown.Options(), testing::ElementsAre("English", "Română", "Magyar", "Português"));
    // The stored 10 is Romanian, second in the list, so a position in the dropdown is not the
    // stored index.
    EXPECT_EQ(dropdown.Value(), 1);

    // Two choices without a frame in between: Portuguese is overtaken before it is loaded and must
    // not be reported.
    dropdown.SetValue(3);
    dropdown.SetValue(2);
    Frames(3);
    EXPECT_EQ(Changes, (std::vector{LANGUAGE::ROMANIAN, LANGUAGE::HUNGARIAN}));
    EXPECT_EQ(Translated("Hi"), "Szia");
}

} // namespace
} // namespace bb
