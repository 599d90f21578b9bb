#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Common/Device/Constants.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/GameState/IGameStateContext.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Core/CoreHUDTemplates.h"
#include "Game/Core/ReturnToEditor.h"
#include "Game/Core/WinStreakLogger.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/Testing/RecordingGateway.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Progression/ProgressionEvent.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"

namespace {

using Game::Interface::Bank::BankEvent;
using Game::Interface::Bank::BankOption;
using Game::Interface::Bank::BankReason;
using Journal = std::vector<std::string>;

// Only AutoClose brings a trailing space, so both flags give "AutoClose ShowClose", and ShowClose
// alone gives "ShowClose". No known flag gives an empty text, which would leave the journal entry
// ending in a space.
std::string Describe(BankOption options) {
    std::string text;
    if (Game::Interface::Bank::HasFlag(options, BankOption::AutoClose)) text += "AutoClose ";
    if (Game::Interface::Bank::HasFlag(options, BankOption::ShowClose)) text += "ShowClose";
    return text;
}

class Bank final : public Game::Interface::Bank::IBankManager {
public:
    explicit Bank(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(const std::string& source, BankReason reason,
                                                            BankOption options) override {
        _journal->push_back("shop " + source + " " + Game::Interface::Bank::ToString(reason) + " " +
                            Describe(options));
        // There is no window behind this fake, so the caller gets null as the lifecycle.
        return nullptr;
    }
    void Hide() override { _journal->push_back("hide shop"); }
    bool IsShown() const override { return false; }

private:
    std::shared_ptr<Journal> _journal;
};

class Lives final : public Game::Interface::Lives::ILivesRestoreManager {
public:
    explicit Lives(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    Engine::Tasks::Task<> TryRestoreLivesAsync(std::string placement, std::string source) override {
        _journal->push_back("restore " + placement + " " + source);
        // Nothing completes this source, so a caller that awaits the restore stays suspended; the
        // tests look only at the request, which is written before the task is returned.
        return _never.Task();
    }
    Engine::Tasks::Task<Game::Interface::Lives::LivesRestoreResult> ShowRestoreWindowAsync(std::string,
                                                                                           bool) override {
        co_return Game::Interface::Lives::LivesRestoreResult::Cancel;
    }

private:
    std::shared_ptr<Journal> _journal;
    Engine::Tasks::CompletionSource<> _never;
};

class WinLose final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    explicit WinLose(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void Initialize() override {}
    // Exit, Win and Lose end at once and leave no entry; Retry alone is recorded, so a journal
    // holding just a retry says nothing about these three.
    Engine::Tasks::Task<> Exit(std::string) override { co_return; }
    Engine::Tasks::Task<> Win(std::string) override { co_return; }
    Engine::Tasks::Task<> Lose(std::string) override { co_return; }
    Engine::Tasks::Task<> Retry(std::string source) override {
        _journal->push_back("retry " + source);
        co_return;
    }

private:
    std::shared_ptr<Journal> _journal;
};

// The HUD built from its template and injected as the view pool injects it.
struct HUDScene {
    HUDScene() {
        // The event layer comes first because Dispatch resolves the EventDispatcher from this
        // container.
        Core::Events::AttachEventLayer(*root);
        root->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(
            std::make_shared<WinLose>(journal));
        root->Bind<Game::Interface::Bank::IBankManager>().FromInstance(std::make_shared<Bank>(journal));
        root->Bind<Game::Interface::Lives::ILivesRestoreManager>().FromInstance(
            std::make_shared<Lives>(journal));
        // The scene keeps its own pointer to the bound locker, so a test can lock the HUD after it
        // has been built and injected.
        root->Bind<Core::UI::UITutorialLocker>().FromInstance(locker);
        root->ResolveRoots();
        object = Game::LevelPlay::CoreHUDTemplates::Build();
        // The template's objects are not made by the container, so their components are injected
        // one by one, after the bindings they ask for are in place.
        for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true))
            root->Inject(component);
        hud = object->GetComponent<Game::LevelPlay::CoreHUD>();
    }
    // The HUD goes before the container that served it: the object is destroyed, the scene's own
    // pointers are dropped, and one loop step runs while the bindings still exist. Teardown and
    // the reset of the scene manager follow, so that the next test starts with an empty scene.
    ~HUDScene() {
        Engine::Scene::Destroy(object);
        hud.reset();
        object.reset();
        loop.Step();
        root->Teardown();
        Engine::Scene::SceneManager::Instance().Reset();
    }
    void Dispatch(BankEvent event) const { root->Resolve<Core::Events::EventDispatcher>()->Dispatch(event); }
    // Takes the name of a direct child of TopBar that has a Button, so "ShopButton" is looked up
    // as "TopBar/ShopButton". The button's own click event is invoked, which also tests that the
    // template has wired it.
    void Click(const char* button) const {
        object->FindChild(std::string("TopBar/") + button)
            ->GetComponent<Engine::UI::Button>()
            ->OnClick()
            .Invoke();
    }

    // Members are built in this order and destroyed in reverse: the loop exists before the other
    // members and outlives them, and the journal exists before the constructor body hands it to
    // the fakes.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Core::UI::UITutorialLocker> locker = std::make_shared<Core::UI::UITutorialLocker>();
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Scene::GameObject> object;
    std::shared_ptr<Game::LevelPlay::CoreHUD> hud;
};

// The parameter pairs the options sent in the event with the text expected from the options that
// reach the shop.
class CoreHUDBankTest : public ::testing::TestWithParam<std::tuple<BankOption, std::string>> {};

// The HUD must add ShowClose to whatever the event asks for: Undefined arrives as "ShowClose", and
// AutoClose is kept beside it as "AutoClose ShowClose". Source and reason pass through unchanged.
TEST_P(CoreHUDBankTest, AShopRequestOpensTheShopWithItsCloseButton) {
    HUDScene scene;
    scene.Dispatch(BankEvent(BankEvent::SHOW, "offer", BankReason::Moar, std::get<0>(GetParam())));
    EXPECT_EQ(*scene.journal, (Journal{"shop offer Moar " + std::get<1>(GetParam())}));
    scene.Dispatch(BankEvent(BankEvent::HIDE));
    EXPECT_EQ(scene.journal->back(), "hide shop");
}

INSTANTIATE_TEST_SUITE_P(Options, CoreHUDBankTest,
                         ::testing::Values(std::tuple{BankOption::Undefined, std::string("ShowClose")},
                                           std::tuple{BankOption::AutoClose,
                                                      std::string("AutoClose ShowClose")}));

// Both halves use the same scene, so the lock must be looked up at the click, not when the HUD is
// built. The journal is cleared in between, so that an empty one proves that the locked clicks
// called nothing.
TEST(CoreHUDTest, TheButtonsOpenTheShopAndTheLivesRestoreUnlessATutorialLocksThem) {
    HUDScene scene;
    scene.Click("ShopButton");
    scene.Click("LivesButton");
    EXPECT_EQ(*scene.journal,
              (Journal{"shop widget_core User ShowClose", "restore widget restore_lives_core"}));

    scene.journal->clear();
    scene.locker->SetLocked(true);
    scene.Click("ShopButton");
    scene.Click("LivesButton");
    EXPECT_TRUE(scene.journal->empty());
}

// Both callbacks must run although the first destroys the HUD that holds them, hence two calls and
// not one. This holds only if the handler does not read its list from the HUD after the first
// callback.
TEST(CoreHUDTest, TheBackButtonRunsTheTemplatesCallbacksInstead) {
    HUDScene scene;
    int calls = 0;
    // The callback leaves the level: it destroys the HUD it runs on.
    scene.hud->SetSystemBackHandler({[&] {
                                         ++calls;
                                         Engine::Scene::Destroy(scene.object);
                                     },
                                     [&] { ++calls; }});
    scene.hud->OnBackButton();
    EXPECT_EQ(calls, 2);
}

// The part is registered statically and is called while the template is built, so it must be added
// before the scene. ClearParts must run before the test ends, because the callback refers to the
// local vector and would be called by the next HUD built.
TEST(CoreHUDTest, TheTemplateLeavesItsSlotsToOtherModules) {
    std::vector<std::string> seen;
    Game::LevelPlay::CoreHUDTemplates::AddPart([&](const Game::LevelPlay::CoreHUDSlots& slots) {
        // The slots are visited in this fixed order, so the names come out in it too. A slot that
        // is null or lies outside Root is skipped and shows up as a missing name in the
        // comparison.
        for (const auto& slot :
             {slots.TopBar, slots.TimerSlot, slots.GoalsSlot, slots.BoardArea, slots.BottomBar})
            if (slot && slot->IsChildOf(*slots.Root)) seen.push_back(slot->Name());
    });
    HUDScene scene;
    Game::LevelPlay::CoreHUDTemplates::ClearParts();
    EXPECT_EQ(seen, (std::vector<std::string>{"TopBar", "TimerSlot", "GoalsSlot", "BoardArea", "BottomBar"}));
}

// Left to right at the reference resolution, and the vertical span of each.
struct Span {
    float left, right, bottom, top;
};
// Corner 0 gives the left and bottom edges and corner 2, the opposite one, the right and top
// edges; this is enough for a rectangle that is not rotated.
Span SpanOf(const std::shared_ptr<Engine::Scene::GameObject>& object) {
    const auto corners = object->GetRectTransform()->WorldCorners();
    return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

TEST(CoreHUDTest, TheCoinsAndLivesCountersStandOnEitherSideOfTheTimerAndRestartRetries) {
    HUDScene scene;
    auto rect = scene.object->GetRectTransform();
    // With both anchors at the same point the size delta is the whole size, so the HUD measures
    // 1080 by 1920 whatever its parent. Centred on zero, its horizontal edges lie at -540 and 540,
    // the limits checked below.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({1080.f, 1920.f});
    auto coins = scene.object->FindChild("Counter_Coins");
    auto lives = scene.object->FindChild("Counter_Lives");
    auto timer = scene.object->FindChild("TimerSlot");
    ASSERT_TRUE(coins && lives && timer);
    EXPECT_EQ(coins->GetComponent<Core::Items::UI::ItemWidget>()->Item().Guid(),
              Game::HUD::HUDCounters::CoinsItem);
    auto recharge = lives->GetComponent<Core::Items::UI::RechargeableWidget>();
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge->Item().Guid(), Game::HUD::HUDCounters::LivesItem);
    const Span c = SpanOf(coins), t = SpanOf(timer), l = SpanOf(lives);
    // Neighbours may touch but not overlap: a counter ending at x = -100 beside a timer starting
    // at -100 passes.
    EXPECT_LE(c.right, t.left);
    EXPECT_LE(t.right, l.left);
    for (const Span& counter : {c, l}) {
        EXPECT_GE(counter.left, -540.f);
        EXPECT_LE(counter.right, 540.f);
        // The two strict comparisons together mean that the vertical spans overlap. With the timer
        // at 800 to 900, a counter at 850 to 950 passes, while one at 900 to 950 only touches it
        // and fails.
        EXPECT_LT(counter.bottom, t.top);  // on the timer's row
        EXPECT_GT(counter.top, t.bottom);
    }

    scene.loop.Step();
    scene.Click("RestartButton");
    EXPECT_EQ(*scene.journal, Journal{"retry retry_core"});
    // Compared with the build's own flag, so the test holds in both kinds of build: the object
    // must be there in an admin build and absent otherwise.
    EXPECT_EQ(scene.object->FindChild("ReturnToEditor") != nullptr, Core::Common::Constants::Admin())
        << "the way back to the editor is an admin tool";
}

using Game::Interface::GameFlow::Testing::RecordingGateway;

// Hands out fixed parameters, which may be null for a state entered without them.
class Context final : public Core::Interface::GameState::IGameStateContext {
public:
    explicit Context(std::shared_ptr<Core::Interface::GameState::IGameStateParams> params)
        : _params(std::move(params)) {}
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return _params; }

private:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> _params;
};

// Wraps the editor's parameters in CoreStateParams, the two layers that the button unwraps by its
// casts. The content is kept as raw text, so the test can check that it reaches the editor
// unchanged.
std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> FromEditor() {
    auto params = std::make_shared<Game::Interface::GameFlow::EditorGameParams>();
    params->GroupID = "spring";
    params->LevelID = "level_07";
    params->LevelContent = R"({"Version":3})";
    return std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params);
}

struct EditorCase {
    const char* name;
    bool admin;
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> params;
    bool returns;
};

class ReturnToEditorTest : public ::testing::TestWithParam<EditorCase> {};

// Exactly one of two things must happen on a click: one entry into the editor and no callback, or
// one callback and no entry. Checking both counts catches a button that does both or neither.
TEST_P(ReturnToEditorTest, OnlyALevelFromTheEditorInAnAdminBuildGoesBack) {
    Engine::Runtime::TestLoop loop;
    auto root = Engine::Container::Container::CreateRoot();
    auto gateway = std::make_shared<RecordingGateway>();
    root->Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(gateway);
    root->Bind<Core::Interface::GameState::IGameStateContext>().FromInstance(
        std::make_shared<Context>(GetParam().params));
    auto object = Engine::Scene::GameObject::Create("ReturnToEditor");
    auto button = object->AddComponent<Game::LevelPlay::ReturnToEditor>();
    root->Inject(button);
    // Replaces the flag the constructor took from the build, so that one test binary covers both
    // kinds of build.
    button->SetAdmin(GetParam().admin);
    int captured = 0;
    button->SetCapturedEvent({[&] { ++captured; }});
    button->OnClick();
    EXPECT_EQ(captured, GetParam().returns ? 0 : 1);
    // Stops the test on a wrong count, so the fields below are read from a single recorded entry.
    ASSERT_EQ(gateway->editor.size(), GetParam().returns ? 1u : 0u);
    if (!gateway->editor.empty()) {
        EXPECT_EQ(gateway->editor[0]->GroupID(), "spring");
        EXPECT_EQ(gateway->editor[0]->LevelID(), "level_07");
        EXPECT_EQ(gateway->editor[0]->LevelPreview(), R"({"Version":3})");
    }
    Engine::Scene::Destroy(object);
    root->Teardown();
    Engine::Scene::SceneManager::Instance().Reset();
}

// The three failing cases each break a different condition: the admin flag, then the inner cast
// (plain GameParams are not editor parameters), then the outer cast on null. The names serve as
// test name suffixes, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnToEditorTest,
    ::testing::Values(EditorCase{"EditorLevelInAdmin", true, FromEditor(), true},
                      EditorCase{"EditorLevelInPlayersBuild", false, FromEditor(), false},
                      EditorCase{
                          "LevelFromHome", true,
                          std::make_shared<Game::Interface::GameFlow::CoreStateParams>(
                              std::make_shared<Game::Interface::GameFlow::GameParams>("main", 4, "meta")),
                          false},
                      EditorCase{"NoParameters", true, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinStreakLoggerTest, CountsWinsUntilAResultWithoutAStreak) {
    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    auto logger = std::make_shared<Game::LevelPlay::WinStreakLogger>();
    root->Inject(logger);
    auto dispatcher = root->Resolve<Core::Events::EventDispatcher>();
    // The streaks 1, 2 and 5 make three results, so the count is 3; taking over the last streak
    // would give 5 and adding them up 8.
    for (int streak : {1, 2, 5})
        dispatcher->Dispatch(Game::Interface::Progression::ProgressionEvent(
            Game::Interface::Progression::ProgressionEvent::PUBLISH, 3, streak, 0));
    EXPECT_EQ(logger->Wins(), 3) << "counted by results, not by the streak's value";
    // A streak of 0 sets the count back to zero instead of adding a fourth result.
    dispatcher->Dispatch(Game::Interface::Progression::ProgressionEvent(
        Game::Interface::Progression::ProgressionEvent::PUBLISH, 3, 0, 1));
    EXPECT_EQ(logger->Wins(), 0);
    root->Teardown();
}

}  // namespace
