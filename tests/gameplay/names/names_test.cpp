/*
 * Checks where a player's name comes from, how it is stored and which widgets show it. The tests
 * write through the manager or through a text field and compare the result with the stored
 * preference, so a name that changed on screen but not in storage is noticed. Bot names come from
 * a separate text list in the same manager.
 */
#include <set>

#include "engine/storage/preferences.h"
#include "engine/ui/text_field.h"
#include "gameplay/board_fixture.h"
#include "gameplay/names/username.h"
#include "gameplay/names/username_fields.h"
#include "gameplay/names/username_manager.h"

namespace coilrun {
namespace {

using ::testing::MatchesRegex;

// The number has four digits and no leading zero, so it runs from 1000 to 9999.
constexpr const char* defaultName = "Player [1-9][0-9]{3}";

class NamesTest : public BoardTest {
protected:
    static std::string Stored() { return Preferences::GetString("PlayerUsername"); }

    static TextField& MakeField() {
        auto& field = Make<TextField>();
        field.label = field.Object().Add<Label>();
        return field;
    }

    UsernameManager& names = Make<UsernameManager>();
};

TEST_F(NamesTest, APlayerWithoutANameIsGivenOneThatStays) {
    const std::string name = UsernameManager::PlayerUsername();
    EXPECT_THAT(name, MatchesRegex(defaultName));
    EXPECT_EQ(Stored(), name);
    EXPECT_EQ(UsernameManager::PlayerUsername(), name);
}

TEST_F(NamesTest, TabsAndLineFeedsSeparateBotNames) {
    // With no list loaded yet, a draw gives an empty name and does not fail.
    EXPECT_EQ(names.RandomBotUsername(), "");
    names.botsUsernames = "Ann\tBo\n\nCy";
    Wake();
    std::set<std::string_view> drawn;
    // If four entries are drawn evenly, the chance that 100 draws miss a given one is about 3 in
    // 10^13. The empty name in the result comes from the doubled line feed, which is not skipped.
    for (int i = 0; i < 100; ++i) drawn.insert(names.RandomBotUsername());
    EXPECT_THAT(drawn, ::testing::ElementsAre("", "Ann", "Bo", "Cy"));
}

TEST_F(NamesTest, ThePlayersLabelFollowsTheNameAndShowsOnlyInPlay) {
    auto& label = Make<Username>();
    label.snake = player;
    label.textComponent = label.Object().Add<WorldText>();
    Load("Versus");
    EXPECT_FALSE(label.Object().ActiveSelf());
    game.GameStart();
    EXPECT_TRUE(label.Object().ActiveSelf());
    // Markup in a name has to appear as typed, so the label's plain text must still hold the tags.
    UsernameManager::SetPlayerUsername("<b>Ann</b>");
    EXPECT_EQ(label.textComponent->PlainText(), "<b>Ann</b>");

    game.GameOver();
    EXPECT_FALSE(label.Object().ActiveSelf());
    ContinueManager::Instance()->Continue();
    EXPECT_TRUE(label.Object().ActiveSelf());
}

TEST_F(NamesTest, ThePlainFieldStoresEveryChangeAndNeverStaysEmpty) {
    TextField& field = MakeField();
    Make<PlayerUsernameField>().inputField = field;
    Load();
    field.SetText("Ann");
    EXPECT_EQ(Stored(), "Ann");
    field.SetText("");
    EXPECT_THAT(Stored(), MatchesRegex(defaultName));
    // The replacement name must also be written back to the field, or the player would see an
    // empty box over a stored name.
    EXPECT_EQ(field.Text(), Stored());
}

TEST_F(NamesTest, TheRichFieldDropsItsIconForAnEditAndStoresAtTheEnd) {
    UsernameManager::SetPlayerUsername("Ann");
    TextField& field = MakeField();
    Make<PlayerUsernameRichTextField>().richInputField = field;
    Load();
    EXPECT_EQ(field.Text(), "Ann <sprite=0>");
    field.onSelect.Raise(std::string(field.Text()));
    EXPECT_EQ(field.Text(), "Ann");

    field.SetText("Bo");
    // Typing alone leaves the stored name as it was; the end of the edit stores it and brings the
    // icon back.
    EXPECT_EQ(Stored(), "Ann");
    field.onEndEdit.Raise("Bo");
    EXPECT_EQ(Stored(), "Bo");
    EXPECT_EQ(field.Text(), "Bo <sprite=0>");

    // A tag that the player typed is part of the name.
    field.onEndEdit.Raise("Cy <sprite=0>");
    // Selecting may strip the icon that the field appended, but not the identical tag before it.
    field.onSelect.Raise(std::string(field.Text()));
    EXPECT_EQ(field.label->PlainText(), "Cy <sprite=0>");
}

}  // namespace
}  // namespace coilrun
