/*
 * Drives the player window through its public handlers and checks what it lists, when Save is
 * enabled, what it stores and what it reports. Clicks and name edits change only a draft; Save
 * judges the draft, and the PlayerManager, the Journal and the logged analytics then show whether
 * it was stored. A test that opens the window does so through Open and stops at once if that gives
 * null, since its later lines dereference the result.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/UI/InputField.h"
#include "Game/Player/UI/Tests/PlayerWindowTesting.h"

namespace Game::Player::UI {
namespace {

using namespace Game::Player::UI::Testing;

TEST_F(PlayerWindowTest, ListsOnlyOwnedItemsWithTheProfilesSelectedAndSaveFollowsTheChanges) {
    Grant(Owl);
    auto window = Open();
    ASSERT_TRUE(window);
    ASSERT_EQ(Names(Listed()), (std::vector<std::string>{"Fox", "Owl"})) << "Cat is not owned";
    EXPECT_TRUE(Listed(Fox)->IsCheckmarkVisible());
    EXPECT_FALSE(Listed(Owl)->IsCheckmarkVisible());
    EXPECT_EQ(window->SaveState(), "Disabled");
    EXPECT_EQ(window->CurrentTab(), PlayerWindow::Tab::Avatar);

    Listed(Owl)->OnClick();
    EXPECT_TRUE(Listed(Owl)->IsCheckmarkVisible());
    EXPECT_FALSE(Listed(Fox)->IsCheckmarkVisible());
    EXPECT_EQ(window->SaveState(), "Positive");
    // Save follows the difference between the draft and the stored identity, not the fact that
    // something was clicked: Fox, Owl, Fox again counts as no change.
    Listed(Fox)->OnClick();
    EXPECT_EQ(window->SaveState(), "Disabled") << "back to the saved avatar";

    window->OnFrameTab();
    EXPECT_EQ(Names(Listed()), (std::vector<std::string>{"Gold"})) << "Silver is not owned";
}

TEST_F(PlayerWindowTest, ShowAndHideAreTrackedWithTheSavedIdentityInOrder) {
    auto window = Open();
    ASSERT_TRUE(window);
    // Fox and Gold start as seen, hence alert=False. Tracked keeps the order of the event's
    // parameters, so the comparison checks the order as well as the values.
    const std::vector<std::string> expected{"nickname=Player900150", "avatar=Fox", "frame=Gold",
                                            "alert=False"};
    EXPECT_EQ(Tracked("player_window_show"), expected);
    Close(window);
    EXPECT_EQ(Tracked("player_window_hide"), expected);
}

TEST_F(PlayerWindowTest, AnEditedNameIsTrimmedAndAnEmptiedOneIsRefusedOnSave) {
    auto window = Open();
    ASSERT_TRUE(window);
    window->OnNicknameSave("  Neo  ");
    EXPECT_EQ(window->Edited().Nickname, "Neo");
    EXPECT_EQ(window->SaveState(), "Positive");

    // Three spaces are trimmed to an empty name. That still differs from Player900150, so Save
    // stays enabled and the refusal comes only when it is pressed.
    window->OnNicknameSave("   ");
    EXPECT_EQ(window->Edited().Nickname, "");
    EXPECT_EQ(window->SaveState(), "Positive") << "the name differs from the saved one";
    window->Save();
    EXPECT_EQ(NoticeKey(), "profile.alert.no.characters");
    // A refused save also ends with Save disabled, although the stored name is unchanged and no
    // update went out.
    EXPECT_EQ(window->SaveState(), "Disabled");
    EXPECT_EQ(player->Nickname(), "Player900150");
    EXPECT_EQ(events->updates, 0);
}

// One nickname and what saving it must lead to. The stored flag decides three checks at once: the
// number of updates, the resulting nickname and the number of save events.
struct SaveCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits or underscores.
    const char* name;
    const char* nickname;
    const char* notice;
    bool stored;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SaveCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerWindowSaveTest : public PlayerWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PlayerWindowSaveTest, SavesOnlyANameMadeOfAllowedCharactersAndFreeOfTheBlacklist) {
    const auto& param = GetParam();
    auto window = Open();
    ASSERT_TRUE(window);
    window->OnNicknameSave(param.nickname);
    window->Save();
    EXPECT_EQ(NoticeKey(), param.notice);
    EXPECT_EQ(events->updates, param.stored ? 1 : 0);
    // Compared with the untrimmed parameter, so a case that is stored needs a name that trimming
    // leaves as it is.
    EXPECT_EQ(player->Nickname(), param.stored ? std::string(param.nickname) : "Player900150");
    EXPECT_EQ(window->SaveState(), "Disabled");
    EXPECT_EQ(logged.EventsNamed("player_window_save").size(), param.stored ? 1u : 0u);
    EXPECT_FALSE(model->HideInitiation().IsCompleted()) << "the window stays open";
}

// The fixture censors "bad", which "bad1" contains; the exclamation mark is not an allowed
// character; "abcdefghijklmnop" has 16 characters, one more than the limit of 15.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerWindowSaveTest,
    ::testing::Values(SaveCase{"Valid", "Neo", "profile.alert.data.saved", true},
                      SaveCase{"Censored", "bad1", "profile.alert.invalid.name", false},
                      SaveCase{"Punctuation", "Neo!", "profile.alert.invalid.name", false},
                      SaveCase{"TooLong", "abcdefghijklmnop", "profile.alert.invalid.name", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerWindowTest, SavingOnlyANewFrameStoresItAndAnnouncesTheUpdate) {
    Grant(Silver);
    auto window = Open();
    ASSERT_TRUE(window);
    window->OnFrameTab();
    // Silver is listed only while the frame tab is open, so the tab is switched first; this check
    // keeps the click below from dereferencing null.
    ASSERT_NE(Listed(Silver), nullptr);
    Listed(Silver)->OnClick();
    window->Save();
    EXPECT_EQ(player->Frame(), Silver);
    EXPECT_EQ(player->Avatar(), Fox);
    EXPECT_EQ(events->updates, 1);
    EXPECT_EQ(NoticeKey(), "profile.alert.data.saved");
    EXPECT_EQ(Tracked("player_window_save"), (std::vector<std::string>{"nickname=Player900150", "avatar=Fox",
                                                                       "frame=Silver", "alert=False"}));
    EXPECT_EQ(window->SaveState(), "Disabled");
}

TEST_F(PlayerWindowTest, ANewAvatarLightsTheDotsUntilScrolledIntoView) {
    auto widgetObject = Engine::Scene::GameObject::CreateUI("Widget", canvas->GetGameObject());
    auto dot = Engine::Scene::GameObject::CreateUI("Dot", widgetObject);
    // Switched off by hand so that a lit dot later can only come from the widget.
    dot->SetActive(false);
    auto widget = widgetObject->AddComponent<PlayerWidget>();
    widget->SetViews(nullptr, nullptr, dot);
    // The widget is injected before the grant, so the dot has to react to a change and not just to
    // the state found at the start.
    container->Inject(widget);
    EXPECT_FALSE(widget->IsNotificatorVisible());

    Grant(Owl);
    EXPECT_TRUE(widget->IsNotificatorVisible()) << "lit by the grant";

    auto window = Open();
    ASSERT_TRUE(window);
    ASSERT_EQ(Names(Listed()), (std::vector<std::string>{"Fox", "Owl"}));
    EXPECT_TRUE(Listed(Owl)->IsNotificatorVisible());
    EXPECT_FALSE(Listed(Fox)->IsNotificatorVisible());
    EXPECT_TRUE(window->IsAlertShown(PlayerWindow::Tab::Avatar));
    EXPECT_FALSE(window->IsAlertShown(PlayerWindow::Tab::Frame));
    EXPECT_EQ(Tracked("player_window_show").back(), "alert=True");

    // Forgets the grant's own transaction, so that the count below covers only what the next frame
    // does.
    events->transactions.clear();
    loop.Step();
    EXPECT_EQ(Status(Owl), Seen) << "in view, so looked at";
    ASSERT_EQ(events->transactions.size(), 1u);
    const auto& seen = events->transactions.front();
    EXPECT_EQ(seen->Type(), Core::Interface::Items::TransactionType::Game);
    EXPECT_EQ(seen->Source(), "player");
    ASSERT_EQ(seen->GetPacks().size(), 1u);
    auto pack = std::dynamic_pointer_cast<PermanentPack>(seen->GetPacks().front());
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Reference(), Owl);
    // The pack carries Obtained alone, yet Owl goes from Acquired with Unobtained to Acquired with
    // Obtained: applying it replaces the unseen mark and keeps the ownership.
    EXPECT_EQ(pack->Status(), PermanentStatus::Obtained);

    EXPECT_TRUE(widget->IsNotificatorVisible()) << "only closing the window reads the dot again";
    Close(window);
    EXPECT_FALSE(widget->IsNotificatorVisible());
}

TEST_F(PlayerWindowTest, TheTutorialLockKeepsTheWidgetFromOpeningTheWindow) {
    auto widgetObject = Engine::Scene::GameObject::CreateUI("Widget", canvas->GetGameObject());
    auto widget = widgetObject->AddComponent<PlayerWidget>();
    container->Inject(widget);
    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    locker->SetLocked(true);
    widget->OnClick();
    // Gives a window requested by the click a frame in which to appear, so that finding none means
    // something.
    loop.Step();
    EXPECT_TRUE(Views<PlayerWindow>().empty());
}

}  // namespace
}  // namespace Game::Player::UI

namespace Game::Player::UI {
namespace {

using namespace Game::Player::UI::Testing;

// This filter acts while the player types. The save tests hand their text straight to
// OnNicknameSave, which is how "Neo!" can reach Save at all.
TEST_F(PlayerWindowTest, TheNicknameFieldLetsThroughOnlyWhatTheValidatorInsertsItself) {
    auto window = Open();
    ASSERT_TRUE(window);
    auto fields = Views<Engine::UI::InputField>();
    ASSERT_EQ(fields.size(), 1u);
    const auto& hook = fields.front()->GetValidator();
    ASSERT_TRUE(hook);
    // The arguments are the text so far, the position and the typed character; the result is the
    // character to insert, or 0 to refuse it.
    EXPECT_EQ(hook(U"Neo", 3, U'!'), 0u);
    EXPECT_EQ(hook(U"Neo", 3, U'/'), U'/');
    EXPECT_EQ(hook(U"Neo", 1, U'ж'), U'ж');
    const std::u32string full(15, U'a');
    EXPECT_EQ(hook(full, 15, U'b'), 0u) << "at the limit nothing is added";
    EXPECT_EQ(hook(full, 14, U'b'), 0u) << "the field would not drop the last character itself";
}

}  // namespace
}  // namespace Game::Player::UI
