/*
 * Checks how the UI services are bound in the container and how an open window takes over a HUD
 * widget. The installer test records through an injection hook which services get made, then
 * resolves the others and compares the order of the state containers. The wiring tests build on
 * WindowFixture: the constructor binds the widget hook, injects the window manager again and shows
 * the top bar, and each test then opens a CoinsWindow and follows the coin widget's state. Both
 * end by checking that no controller is left registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Hud/IWidgetController.h"
#include "Core/UI/Hud/TopBarHUD.h"
#include "Core/UI/Hud/Widget.h"
#include "Core/UI/Hud/WidgetManager.h"
#include "Core/UI/Hud/WindowWidgets.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Runtime/Time.h"

namespace {

using namespace WindowTesting;
using Core::Interface::GameState::IGameStateContainer;
using Core::UI::WidgetState;

// The made objects of each service class, as the container injects them.
class Made {
public:
    // The hook sees just the objects injected after it was added, so construct this before
    // installing or resolving anything that is to be noted. It captures this, so the object must
    // stay alive and in place while the container still injects.
    explicit Made(Engine::Container::Container& container) {
        container.AddPostInjectHook(
            [this](Engine::Container::Container&, const Engine::Container::InjectedObject& o) {
                Note<Core::UI::UIManager>(o);
                Note<Core::UI::UIVeilManager>(o);
                Note<Core::UI::HUDManager>(o);
                Note<Core::UI::NoticeController>(o);
                Note<Core::UI::TooltipController>(o);
                Note<Core::UI::WindowManager>(o);
                Note<Core::UI::UITutorialLocker>(o);
                Note<Core::UI::WidgetManager>(o);
                Note<Core::UI::AnchorManager>(o);
            });
    }
    // Answers for the classes listed in the hook; another T gives false even if the container has
    // made one.
    template <class T>
    bool Has() const {
        for (auto& type : types)
            if (type == std::type_index(typeid(T))) return true;
        return false;
    }
    std::vector<std::type_index> types;

private:
    // The cast decides, not the binding, so an object made behind an interface is still noted
    // under its class. An object injected twice is listed twice, which Has does not mind.
    template <class T>
    void Note(const Engine::Container::InjectedObject& object) {
        if (object.As<T>()) types.emplace_back(typeid(T));
    }
};

TEST(UIInstallerTest, BindsEachServiceOnceMakesTheTooltipWidgetAndAnchorServicesAtOnceAndTheRestOnUse) {
    Engine::Runtime::TestLoop loop;
    auto container = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*container);
    Made made(*container);
    container->Install<Core::UI::UIInstaller>();
    // The first three checks expect this call to have made their services; the five after it must
    // still find nothing, so they come before the Resolve calls below, which create services on
    // demand.
    container->ResolveRoots();
    EXPECT_TRUE(made.Has<Core::UI::TooltipController>());
    EXPECT_TRUE(made.Has<Core::UI::WidgetManager>());
    EXPECT_TRUE(made.Has<Core::UI::AnchorManager>());
    EXPECT_FALSE(made.Has<Core::UI::WindowManager>());
    EXPECT_FALSE(made.Has<Core::UI::NoticeController>());
    EXPECT_FALSE(made.Has<Core::UI::HUDManager>());
    EXPECT_FALSE(made.Has<Core::UI::UIVeilManager>());
    EXPECT_FALSE(made.Has<Core::UI::UITutorialLocker>());

    auto first = container->Resolve<Core::Interface::UI::IUIManager>();
    EXPECT_EQ(first, std::static_pointer_cast<Core::Interface::UI::IUIManager>(
                         container->Resolve<Core::UI::UIManager>()))
        << "the interface and the class reach the one manager";
    EXPECT_NE(std::dynamic_pointer_cast<Core::UI::HUDManager>(
                  container->Resolve<Core::Interface::GameState::IHUDManager>()),
              nullptr);
    EXPECT_FALSE(container->HasBinding<Core::UI::HUDManager>()) << "behind its interface only";
    EXPECT_FALSE(container->HasBinding<Core::UI::AnchorManager>()) << "behind its interface only";

    // The services that keep per-state views or entries, in binding order.
    std::vector<std::type_index> states;
    // typeid of the dereferenced pointer yields the object's real class, not the interface.
    // Comparing whole vectors checks order and number too: a service bound twice as a state
    // container would show up as an extra entry.
    for (auto& state : container->ResolveAll<IGameStateContainer>()) states.emplace_back(typeid(*state));
    EXPECT_EQ(states, (std::vector<std::type_index>{
                          typeid(Core::UI::UIManager), typeid(Core::UI::UIVeilManager),
                          typeid(Core::UI::NoticeController), typeid(Core::UI::TooltipController),
                          typeid(Core::UI::WindowManager), typeid(Core::UI::AnchorManager)}));
    container->Teardown();
}

// A window that raises the HUD's coins while it is open.
class CoinsModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Test/CoinsWindow";
    CoinsModel() : WindowModel(Address) {}
};

// The window is its own widget controller. UpdateWidget picks out the coins by ID, so other
// widgets passed to it keep their state.
class CoinsWindow final : public Core::UI::Window<CoinsModel>, public Core::UI::IWidgetController {
public:
    void UpdateWidget(Core::UI::Widget& widget) override {
        if (widget.ID() == Core::UI::TopBarHUD::Coins) widget.UpdateState(WidgetState::ForegroundFull, false);
    }
};

// The window road with the real top-bar HUD and the widget hook bound as the game binds
// them.
class UIWiringTest : public ::testing::Test, public WindowFixture {
protected:
    UIWiringTest() {
        container->Bind<Core::UI::IWindowWidgets>().To<Core::UI::WindowWidgets>().AsSingle();
        container->ResolveRoots();
        // The window manager was made before the hook was bound.
        container->Inject(windows);
        // The templates are registered before CreateHUD asks for the top bar by its address.
        Core::UI::HUDTemplates::Register();
        RegisterWindow<CoinsWindow>(CoinsModel::Address, true);
        hud = std::dynamic_pointer_cast<Core::UI::HUDManager>(
            container->Resolve<Core::Interface::GameState::IHUDManager>());
        // Checked with EXPECT because a constructor cannot use the ASSERT macros; the first test
        // therefore asserts for itself that the coin widget exists.
        EXPECT_TRUE(Finish(hud->CreateHUD<Core::UI::TopBarHUD>(Core::UI::TopBarHUD::Address)));
        EXPECT_TRUE(Finish(hud->Show()));
    }
    // The time scale is global, so it is put back to 1 for whichever test runs next.
    ~UIWiringTest() override { Engine::Runtime::Time::SetTimeScale(1.f); }

    // Looked up anew at each call, so a test need not hold the widget itself.
    std::shared_ptr<Core::UI::Widget> Coins() const {
        return container->Resolve<Core::UI::WidgetManager>()->Find(Core::UI::TopBarHUD::Coins);
    }
    std::shared_ptr<Core::UI::HUDManager> hud;
};

TEST_F(UIWiringTest, AWindowsCoinsSettingHoldsFromItsPreparationUntilItHasHidden) {
    auto coins = Coins();
    ASSERT_NE(coins, nullptr) << "the top bar's counter registered";
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull);
    std::vector<WidgetState> atEvents;
    // Samples the coin state while the two outermost events are being raised. The handler refers
    // to locals of this test, so it must not be called after the test body has ended.
    journal->onEvent = [&](Core::UI::WindowEvent& event) {
        if (event.Type() == Core::UI::WindowEvent::SHOW_PREPARATION ||
            event.Type() == Core::UI::WindowEvent::HIDE_COMPLETION)
            atEvents.push_back(coins->State());
    };
    queue->Prepare();
    queue->Execute();
    auto model = std::make_shared<CoinsModel>();
    windows->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    EXPECT_EQ(coins->State(), WidgetState::ForegroundFull);
    PressBack();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    // The state is still ForegroundFull during HIDE_COMPLETION, so the release comes after that
    // event; two frames give it time to happen.
    loop.StepFrames(2);
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull) << "handed back once the window is gone";
    // One entry for each event: the setting is already there at the preparation and still there
    // when the hide completes. A late takeover or an early release would change one of the two.
    EXPECT_EQ(atEvents, (std::vector<WidgetState>{WidgetState::ForegroundFull, WidgetState::ForegroundFull}));
    EXPECT_EQ(container->Resolve<Core::UI::WidgetManager>()->ControllerCount(), 0u);
}

TEST_F(UIWiringTest, AStateChangeThatDestroysAnOpenWindowReleasesItsWidgetSetting) {
    auto model = std::make_shared<CoinsModel>();
    windows->ShowInstant(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    EXPECT_EQ(Coins()->State(), WidgetState::ForegroundFull);
    // The window goes by Destroy, with no back press or other hide request from the test, so the
    // widget has to be released on this path as well.
    model->Destroy();
    // Drops the test's own reference, so it does not prolong the model's life while the two frames
    // run.
    model.reset();
    loop.StepFrames(2);
    EXPECT_EQ(Coins()->State(), WidgetState::BackgroundFull);
    EXPECT_EQ(container->Resolve<Core::UI::WidgetManager>()->ControllerCount(), 0u);
}

}  // namespace
