/*
 * Feeds small XML text files to the localisation code and follows a string from lookup to the
 * label that shows it. The fixture writes the files first, then a test picks a language through
 * the device, the player's stored choice or a direct call. Lookup tries the selected language,
 * then the default one, then gives back the id. Fonts are chosen separately from texts, so a label
 * can show one language's words in another's font.
 */
#include "engine/storage/preferences.h"
#include "engine/text/world_text.h"
#include "engine/ui/label.h"
#include "kits/localisation/language.h"
#include "kits/localisation/localised_texts.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public EngineTest {
protected:
    // "win" exists in English alone, inside a Group and with markup, so one lookup covers
    // fallback, nesting and the decoding of tags and entities.
    LocalisationTest() {
        WriteAsset("texts/en/a.xml", R"(<Texts><String id="play">Play</String>
            <Group><String id="win"><b>You</b> <i>win</i> &amp; go</String></Group></Texts>)");
        WriteAsset("texts/fr/a.xml", R"(<Texts><String id="play">Démarrer</String></Texts>)");
    }

    static Language& AddLanguage() {
        auto& language = Make<Language>();
        language.supportedLanguages.push_back({SystemLanguage::French, "fr"});
        return language;
    }
    Language& Launch(const char* deviceLanguage) {
        // The device's code is set before the relaunch and the component is made after it, so the
        // frames run last work with the new code.
        host.languageCode = deviceLanguage;
        Relaunch();
        Language& language = AddLanguage();
        RunFrames();
        return language;
    }
};

TEST_F(LocalisationTest, FallsBackToTheDefaultLanguageAndThenToTheId) {
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en-GB");
    Launch("fr");
    EXPECT_EQ(Localisation::GetString("play"), "Démarrer");
    EXPECT_EQ(Localisation::GetString("win"), "You win & go");
    EXPECT_EQ(Localisation::GetString("nowhere"), "nowhere");
}

TEST_F(LocalisationTest, OnlyThePlayersOwnChoiceIsStoredAndItBeatsTheDevice) {
    Language& language = Launch("sv");
    EXPECT_EQ(language.SelectedLanguageCode(), "en");
    EXPECT_FALSE(Preferences::HasKey("SelectedLanguageCode"));

    int changes = 0;
    Language::onLanguageChange.Subscribe(&language, [&changes] { ++changes; });
    language.SetSelectedLanguageCode("fr");
    // This names the language already in use, so the count of changes stays at 1.
    language.SetLanguageCodeFromHTML("fr");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Launch("en").SelectedLanguageCode(), "fr");
}

TEST_F(LocalisationTest, AStoredCodeCannotNameAnotherFolder) {
    // Each decoy lies where a code would lead if joined to the path unchecked: "../other" to
    // other/a.xml, "." to texts/a.xml, "en/deeper" to the nested folder. Finding "Elsewhere" would
    // reveal that.
    for (const char* path : {"other/a.xml", "texts/a.xml", "texts/en/deeper/a.xml"}) {
        WriteAsset(path, R"(<String id="play">Elsewhere</String>)");
    }
    for (const char* code : {"../other", "", ".", "en/deeper", "/"}) {
        Preferences::SetString("SelectedLanguageCode", code);
        Launch("en");
        EXPECT_EQ(Localisation::GetString("play"), "Play") << code;
    }
}

TEST_F(LocalisationTest, BadEntriesAreReportedAndTheRestIsKept) {
    WriteAsset("texts/en/b.xml", "<Texts>\n<String id='a'>A</Strong></Texts>");
    WriteAsset("texts/en/c.xml", "<Texts><String id='play'>Go</String>\n\n<String>?</String></Texts>");
    EXPECT_EQ(Localisation::GetString("play", "en"), "Play");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("texts/en/b.xml line 2"),
                    "The translation for play in en Already exist : Play\nThe new translation : Go will "
                    "be ignored.",
                    HasSubstr("texts/en/c.xml line 3")));
}

TEST(TextChangeTest, ReversalAndCaseKeepCharactersWhole) {
    // Each line is reversed by itself and line breaks keep their place. Reversing bytes instead of
    // characters would break ñ, the Hebrew letters and the emoji.
    EXPECT_EQ(Localisation::FlipString("añb\n\nשלום🐍\n"), "bña\n\n🐍םולש\n");
    // × and ÷ lie 0x20 apart in Unicode, just like Latin-1 letter pairs, so shifting that whole
    // range would turn one into the other. They, ß and the Japanese must stay as they are.
    const std::string small = "déjà ÿ łódź ţă σοφία ёж ґ ×÷ß 日本";
    const std::string capital = "DÉJÀ Ÿ ŁÓDŹ ŢĂ ΣΟΦΊΑ ЁЖ Ґ ×÷ß 日本";
    EXPECT_EQ(InCase(small, ETextCase::UpperCase), capital);
    EXPECT_EQ(InCase(capital, ETextCase::LowerCase), small);
}

TEST_F(LocalisationTest, LabelsTakeTheirTextAndFontAtWake) {
    Localisation::SetDefaultLanguageCode("fr");
    // There are no texts for "jap", so the words come from French while the font and size still
    // follow "jap". Upper case covers the prefix as well.
    Localisation::SetSelectedLanguageCode("jap");
    auto& label = Make<Label>();
    auto& text = label.Object().Add<LocalisedUIText>();
    text.prefix = "a ";
    text.localisedText = {"play"};
    text.suffixe = "!";
    text.caseMode = LocalisedUIText::CaseMode::ForceUpperCase;
    auto& font = label.Object().Add<LocalisedTextFont>();
    font.fontJap = Font::Medium();
    font.fontSizeJap = 30;
    Wake();
    EXPECT_EQ(label.Text(), "A DÉMARRER!");
    EXPECT_EQ(label.style.font, Font::Medium());
    EXPECT_EQ(label.style.size, 30);
}

TEST_F(LocalisationTest, WorldTextsSwapFontsByPlaceAndKeepThoseTheLanguageLacks) {
    host.languageCode = "fr";
    AddLanguage();
    auto& english = Make<FontLocalisationScheme>();
    english.fonts = {{Font::Heavy()}, {Font::Medium()}};
    auto& others = Make<FontLocalisationScheme>();
    // Fonts are matched by their index in the two schemes. Heavy is at 0 and becomes Medium, while
    // Medium is at 1, where this list has no entry, so that text keeps its style.
    others.fonts = {{Font::Medium(), 0.5f, ETextCase::LowerCase, FontStyle::Bold}};
    Make<FontLocalisation>().languageFonts = {{"en", english}, {"fallback", others}};

    auto& swapped = Make<WorldText>();
    auto& localised = swapped.Object().Add<LocalisedTextMesh>();
    localised.localisedText = {"play"};
    auto& kept = Make<WorldText>();
    kept.style.font = Font::Medium();
    kept.Object().Add<LocalisedTextMeshFont>();
    RunFrames();
    // The frames have already applied the scheme, and a second call must not enlarge the text
    // again: the size goes from 0.5 to 0.75 once.
    localised.UpdateFont();
    EXPECT_EQ(swapped.Text(), "démarrer");
    EXPECT_EQ(swapped.style, (TextStyle{.font = Font::Medium(), .size = 0.75f, .bold = true}));
    EXPECT_EQ(kept.style, (TextStyle{.font = Font::Medium(), .size = 0.5f}));

    swapped.SetText("LATER");
    RunFrames();
    EXPECT_EQ(swapped.Text(), "later");
}

}  // namespace
}  // namespace coilrun
