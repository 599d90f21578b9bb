/*
 * Drives the settings window and its button through the real window queue, with small fakes for
 * the services around them. The fixture installs a profile, a fixed build and a URL recorder,
 * registers the templates and starts the queue; a test then opens a window, finds its parts by
 * object name and fires their click events. Results are read back from the fakes, the clipboard
 * and the current notice. Showing, hiding and notices take frames, so the loop has to be stepped
 * before they are checked. The build loader and the URL handler are process-wide, and the fixture
 * clears both when it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/Device/BuildConstants.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Layout/LayoutAudit.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Device/UrlOpener.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/Settings/SettingsButton.h"
#include "Game/Settings/SettingsEvent.h"
#include "Game/Settings/SettingsWindow.h"
#include "Game/Settings/SettingsWindowModel.h"
#include "Game/Settings/SettingsWindowTemplates.h"

namespace {

using namespace WindowTesting;
using Engine::Scene::GameObject;
using Game::Settings::SettingsEvent;
using Game::Settings::SettingsWindow;
using Game::Settings::SettingsWindowModel;
using Game::Settings::SettingsWindowTemplates;

// The id is a plain public field, so a test can change it between two openings and see the next
// window show the new one.
class Profile final : public Core::Testing::MemoryProfile {
public:
    std::string UserID() override { return id; }
    std::string id = "player-42";
};

// Counts the calls instead of showing anything, so a test can tell one forwarded tap from none or
// two. `required` may be flipped between openings.
class Consent final : public Core::Interface::Advert::IConsentManager {
public:
    bool IsConsentRequired() const override { return required; }
    void ShowPrivacy() override { ++privacy; }
    void ShowConsent() override { ++consent; }

    bool required = false;
    int privacy = 0;
    int consent = 0;
};

// Notes each retry and exit request; `onEvent` runs inside the dispatch.
class Requests final : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Requests> {
public:
    // Both event types go to the same method; the recorded type string is what tells a retry from
    // an exit.
    static void DeclareHandlers(Core::Events::HandlerTable<Requests>& t) {
        t.On(SettingsEvent::RETRY, &Requests::On).On(SettingsEvent::EXIT, &Requests::On);
    }
    void Inject(Engine::Container::Injector&) override {}
    void On(SettingsEvent& event) {
        // The type is recorded before the callback runs, so the request counts even when the
        // callback destroys the window that sent it. An empty callback is skipped, as calling an
        // empty std::function throws.
        types.push_back(event.Type());
        if (onEvent) onEvent();
    }
    std::vector<std::string> types;
    std::function<void()> onEvent;
};

// The level's layout, with retry and exit, its panel animated as it shows and hides.
constexpr const char* AnimatedAddress = "Test/AnimatedSettingsWindow";

// Reuses the shipped layout and changes just its animation, so the tests of the hide run on the
// same buttons as the game. The registry wants the root object, hence `.root` at the end of the
// build.
void RegisterAnimated() {
    Engine::Scene::TemplateRegistry::Instance().Register(AnimatedAddress, [] {
        return SettingsWindowTemplates::Build(
                   [](const std::shared_ptr<GameObject>& root) {
                       // Relies on Build having put the container on the root before it calls this
                       // function; the panel and close button are taken from it.
                       auto parts = root->GetComponent<Core::UI::UIContainer>();
                       auto animator = root->AddComponent<Core::UI::UIAnimator>();
                       animator->SetAnimators(
                           {parts->Root()->GetGameObject()->AddComponent<Engine::Animation::Animator>(
                               ShowHide(0.25f))});
                       // Hands the container its own root, veil and close button again, with the
                       // new animator as the one changed part. The window component follows once
                       // the container is complete.
                       parts->SetParts(parts->Root(), parts->Veil(), animator, parts->Close());
                       return root->AddComponent<SettingsWindow>();
                   },
                   true)
            .root;
    });
}

// The window road as the game has it, with the profile, the consent service and a build of
// version 1.2.3, bundle code 45.
class SettingsWindowTest : public ::testing::Test, public WindowFixture {
protected:
    // The fakes bound here are members with initializers, so they exist before this body runs.
    // Bindings, templates and handlers have to be in place before a test opens its first window.
    SettingsWindowTest() {
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        Core::Common::BuildConstants::SetResourceLoader(
            [](std::string_view) -> std::optional<Core::Common::BuildConstantsAsset> {
                Core::Common::BuildConstantsAsset asset;
                asset.applicationVersion = "1.2.3";
                asset.bundleVersionCode = 45;
                return asset;
            });
        // Records the address and reports success, so no mail program starts. The lambda holds
        // `this`, which is why the destructor must take the handler out again.
        Engine::Device::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        SettingsWindowTemplates::Register();
        RegisterAnimated();
        Core::UI::NoticeTemplates::Register();
        container->Inject(requests);
        // The queue runs, as it does once the game is in a state.
        queue->Prepare();
        queue->Execute();
        notices = container->Resolve<Core::UI::NoticeController>();
    }
    ~SettingsWindowTest() override {
        Core::Common::BuildConstants::SetResourceLoader({});
        Engine::Device::UrlOpener::SetHandler({});
    }

    // Kept out of the constructor so that a test can also run with no consent service at all. Call
    // it before Open, so the window finds the service when it is shown.
    void BindConsent() { container->Bind<Core::Interface::Advert::IConsentManager>().FromInstance(consent); }

    // Shows a fresh model and waits for its show to complete, then looks up the view that belongs
    // to it. Returns null when the show does not finish or no view carries the model, so callers
    // assert on the result before using it.
    std::shared_ptr<SettingsWindow> Open(const char* address = SettingsWindowTemplates::HomeAddress) {
        auto model = std::make_shared<SettingsWindowModel>(address);
        windows->Show(model);
        if (!Finish(model->ShowCompletion())) return nullptr;
        // Compares models rather than taking the first view, since a window from an earlier
        // opening may still be among the views.
        for (auto& view : Views<SettingsWindow>())
            if (view->Model() == model) return view;
        return nullptr;
    }
    // Returns the first component of type T whose object has the given name, or null. Inactive
    // objects are searched too: the checks on "Haptic" and "Manage" need parts that are switched
    // off.
    template <class T>
    static std::shared_ptr<T> Part(const std::shared_ptr<SettingsWindow>& window, const std::string& name) {
        for (auto& part : window->GetGameObject()->GetComponentsInChildren<T>(true))
            if (part->GetGameObject()->Name() == name) return part;
        return nullptr;
    }
    // Invokes the click event directly, with no hit test, so an inactive button can be tapped as
    // well. A failed ASSERT here leaves just this function; the calling test goes on with the
    // failure recorded.
    static void Tap(const std::shared_ptr<SettingsWindow>& window, const std::string& name) {
        auto button = Part<Engine::UI::Button>(window, name);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
    }
    // Empty both when no notice is up and when the current one is not a text notice.
    std::string NoticeKey() const {
        auto notice = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current());
        return notice ? notice->Text().Key() : std::string();
    }

    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<Consent> consent = std::make_shared<Consent>();
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    std::shared_ptr<Core::UI::NoticeController> notices;
    std::vector<std::string> opened;
};

TEST_F(SettingsWindowTest, ItShowsTheIdAndVersionCopiesTheIdAndOpensTheContactLink) {
    auto window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Part<Engine::UI::Text>(window, "Value")->GetText(), "player-42");
    auto version = Part<Core::Localization::LocalizationModule>(window, "Version");
    EXPECT_EQ(version->Key(), "settings.version");
    ASSERT_EQ(version->Parameters().size(), 1u);
    EXPECT_EQ(std::get<std::string>(version->Parameters().front().Get()), "1.2.3.45");
    // Without an audio service the switches read "Off"; without haptics there is no vibration switch.
    EXPECT_EQ(Part<Core::UI::StateViewContainer>(window, "Music")->State(), "Off");
    EXPECT_EQ(Part<Core::UI::StateViewContainer>(window, "Sound")->State(), "Off");
    EXPECT_FALSE(Part<Core::UI::StateViewContainer>(window, "Haptic")->GetGameObject()->ActiveSelf());

    // A notice still up (the tutorial's, say) gives way to the answer to the tap.
    notices->Show(std::make_shared<Core::UI::TextNoticeModel>("alert.locked"));
    ASSERT_EQ(NoticeKey(), "alert.locked");
    // Puts a different text on the clipboard first, so that finding the id there proves the tap
    // wrote it.
    Engine::Device::Clipboard::SetText("something else");
    Tap(window, "UserId");
    EXPECT_EQ(Engine::Device::Clipboard::Text(), "player-42");
    // The locked notice has to leave before the answer can come up, so this waits up to 120 steps
    // instead of checking at once.
    EXPECT_TRUE(loop.StepUntil([&] { return NoticeKey() == SettingsWindow::IdCopied; }, 120));

    Tap(window, "Contact");
    EXPECT_EQ(opened, std::vector<std::string>{SettingsWindowTemplates::ContactUrl});
}

// `bound` says whether a consent service exists, `required` what it would answer, and `state` is
// the state expected of the privacy row at the first opening.
struct PrivacyCase {
    const char* name;
    bool bound;
    bool required;
    const char* state;
};

class SettingsPrivacyTest : public SettingsWindowTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(SettingsPrivacyTest, ConsentManagementIsOfferedOnlyWhereConsentIsRequired) {
    const auto& param = GetParam();
    if (param.bound) BindConsent();
    consent->required = param.required;
    auto window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Part<Core::UI::StateViewContainer>(window, "Privacy")->State(), param.state);
    // Goes through std::string to compare the characters; comparing two const char* would compare
    // addresses.
    const bool gdpr = std::string(param.state) == SettingsWindow::Gdpr;
    EXPECT_EQ(Part<Engine::UI::Button>(window, "Manage")->GetGameObject()->ActiveSelf(), gdpr);
    // Both buttons are tapped in each case, even where "Manage" is inactive. With a service each
    // tap reaches it once; without one the taps must pass without effect.
    Tap(window, "Policy");
    Tap(window, "Manage");
    EXPECT_EQ(consent->privacy, param.bound ? 1 : 0);
    EXPECT_EQ(consent->consent, param.bound ? 1 : 0);

    // Read again at the next opening.
    consent->required = !param.required;
    // The model is kept so that the end of the hide can still be awaited through it, whatever
    // becomes of the view.
    auto model = window->Model();
    window->Hide().Forget();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    window = Open();
    ASSERT_NE(window, nullptr);
    // The expectation uses the flipped answer. "Required" now reads false and turns to
    // NotRestricted, "NotRequired" reads true and turns to Gdpr, and "NoService" stays
    // NotRestricted because nobody is there to ask.
    EXPECT_EQ(Part<Core::UI::StateViewContainer>(window, "Privacy")->State(),
              param.bound && !param.required ? SettingsWindow::Gdpr : SettingsWindow::NotRestricted);
}

INSTANTIATE_TEST_SUITE_P(
    Consent, SettingsPrivacyTest,
    ::testing::Values(PrivacyCase{"Required", true, true, SettingsWindow::Gdpr},
                      PrivacyCase{"NotRequired", true, false, SettingsWindow::NotRestricted},
                      PrivacyCase{"NoService", false, true, SettingsWindow::NotRestricted}),
    [](const auto& info) { return std::string(info.param.name); });

// At 540 x 960 (half the reference size) the home window without a vibration switch has its
// privacy row at y 499: the policy (x 80..265) and consent management (x 275..460) side by side.
// Ids are random: the widest characters still keep to the pill, clear of its edges.
TEST_F(SettingsWindowTest, AnyIdKeepsClearOfThePillsEdges) {
    // Half the reference size, as the test window is: glyphs round differently there.
    Engine::Render::Screen::SetSize(540, 960);
    // Restores the screen from a destructor, so the size is reset even when an ASSERT leaves the
    // test early.
    struct ResetScreen {
        ~ResetScreen() { Engine::Render::Screen::Reset(); }
    } resetScreen;
    ScaleToReference();
    // Covers a run of equal digits, a usual mixed id, a very wide one made of W and a single
    // character, so the text is tried at both ends of its width.
    for (const char* id : {"88888888-8888-4888-8888-888888888888", "25937b47-2de1-4507-b22a-9381c2debe6b",
                           "WWWWWWWW-WWWW-WWWW-WWWW-WWWWWWWWWWWW", "1"}) {
        profile->id = id;
        auto window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Part<Engine::UI::Text>(window, "Value")->GetText(), id);
        // The pill is the direct parent of the "Value" text; the audit starts from it and reports
        // each fault as its own failure, naming the id.
        auto pill = Part<Engine::UI::Text>(window, "Value")->GetGameObject()->Parent();
        for (auto& fault : Core::UI::LayoutAudit::Check({pill})) ADD_FAILURE() << id << ": " << fault;
        // Destroys the window and gives that a few frames before the next id is opened.
        window->Model()->Destroy();
        loop.StepFrames(3);
    }
}

// Checks the row by the colour of rendered pixels, so it needs a host that can really draw; a
// headless one fails the test at the start.
TEST_F(SettingsWindowTest, WhereConsentIsRequiredThePolicyAndConsentManagementSitSideBySide) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#2B2D6E");
    BindConsent();
    consent->required = true;
    // Open is not used here because the show has to advance on the rendering host, which FinishOn
    // steps.
    auto model = std::make_shared<SettingsWindowModel>(SettingsWindowTemplates::HomeAddress);
    windows->Show(model);
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "settings-consent.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    using Engine::Render::Rgba8;
    // The three points lie on the row at y 499: x 100 is within the policy's 80..265, 270 in the
    // gap between 265 and 275, and 440 within 275..460. The middle one tells two buttons from a
    // single wide one.
    EXPECT_TRUE(Engine::Testing::Near(shot.At(100, 499), Rgba8::FromHex("#3D8BFF"))) << "the policy";
    EXPECT_TRUE(Engine::Testing::Near(shot.At(270, 499), Rgba8::FromHex("#FFFFFF"), 20)) << "the gap";
    EXPECT_TRUE(Engine::Testing::Near(shot.At(440, 499), Rgba8::FromHex("#3D8BFF"))) << "consent management";
}

// Follows one request from tap to dispatch: the hide starts, nothing is sent while it plays, and
// the event comes once the window is hidden. The loop runs the same steps for both buttons.
TEST_F(SettingsWindowTest, RetryAndExitAreRequestedOnceTheAnimatedHideHasEnded) {
    for (const char* name : {"Retry", "Exit"}) {
        SCOPED_TRACE(name);
        requests->types.clear();
        auto window = Open(AnimatedAddress);
        ASSERT_NE(window, nullptr);
        // The model outlives the window and lets the test read the hide's progress; the root is
        // held weakly so that the test does not keep the object alive.
        auto model = window->Model();
        std::weak_ptr<GameObject> root = window->GetGameObject();
        bool hiddenFirst = false;
        // The level's answer tears the window down inside the dispatch: it is the only owner.
        requests->onEvent = [&] {
            // Samples the state at the moment of the dispatch: the hide must be complete and the
            // root inactive by then. Afterwards would be too late, as the next line destroys the
            // root.
            hiddenFirst = model->HideCompletion().IsCompleted() && !root.lock()->ActiveSelf();
            Engine::Scene::Destroy(root.lock());
        };
        Tap(window, name);
        // Drops the test's own reference, so that destroying the root inside the dispatch also
        // releases the window while its code is still running.
        window.reset();
        loop.StepFrames(3);
        EXPECT_TRUE(model->HideInitiation().IsCompleted());
        EXPECT_FALSE(model->HideCompletion().IsCompleted()) << "the hide plays for a while";
        EXPECT_TRUE(requests->types.empty()) << "nothing is requested while the window hides";
        // A second tap while it hides is not a second request.
        if (auto shown = root.lock()) Tap(shown->GetComponent<SettingsWindow>(), name);
        ASSERT_TRUE(loop.StepUntil([&] { return !requests->types.empty(); }, 120));
        loop.StepFrames(3);
        // Exactly one entry, although the button was tapped twice.
        EXPECT_EQ(requests->types,
                  std::vector<std::string>{std::string(name) == "Retry" ? SettingsEvent::RETRY
                                                                        : SettingsEvent::EXIT});
        EXPECT_TRUE(hiddenFirst);
        EXPECT_FALSE(Engine::Scene::IsAlive(root.lock()));
        // The callback refers to locals of this loop pass, so it must be gone before they are.
        requests->onEvent = nullptr;
    }
}

// A request belongs to a completed hide. Here the root is destroyed a few frames into it, and the
// pending exit must lapse rather than fire late.
TEST_F(SettingsWindowTest, AHideCutShortRequestsNothing) {
    auto window = Open(AnimatedAddress);
    ASSERT_NE(window, nullptr);
    auto root = window->GetGameObject();
    Tap(window, "Exit");
    loop.StepFrames(3);
    window.reset();
    // The level goes away before the window has hidden.
    Engine::Scene::Destroy(root);
    root.reset();
    // Steps well past the destruction, so that a request merely delayed would still be caught.
    loop.StepFrames(30);
    EXPECT_TRUE(requests->types.empty());
}

// `canLocked` is the button's own setting and `locked` the tutorial's state. The window is kept
// shut when both are true; `opens` holds the expected outcome.
struct ButtonCase {
    const char* name;
    bool canLocked;
    bool locked;
    bool opens;
};

class SettingsButtonTest : public SettingsWindowTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SettingsButtonTest, ATutorialLockShowsItsNoticeInsteadOfTheWindowUnlessTheButtonMayNotBeLocked) {
    const auto& param = GetParam();
    // The locker is resolved from the container that later injects the button, so both work with
    // the same lock.
    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    locker->SetLocked(param.locked);
    auto object = GameObject::CreateUI("SettingsButton");
    auto button = object->AddComponent<Game::Settings::SettingsButton>();
    button->SetWindow(SettingsWindowTemplates::HomeAddress);
    button->SetCanLocked(param.canLocked);
    container->Inject(button);
    button->OnClick();
    loop.StepFrames(30);
    bool shown = false;
    // Asks for an active window, since a view may exist without being shown.
    for (auto& view : Views<SettingsWindow>()) shown = shown || view->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, param.opens);
    // The two outcomes exclude each other: an opened window comes with no notice, and a refused
    // tap leaves the locker's default hint.
    EXPECT_EQ(NoticeKey(), param.opens ? "" : Core::UI::UITutorialLocker::DEFAULT_HINT);
    Engine::Scene::Destroy(object);
}

INSTANTIATE_TEST_SUITE_P(Lock, SettingsButtonTest,
                         ::testing::Values(ButtonCase{"Unlocked", true, false, true},
                                           ButtonCase{"Locked", true, true, false},
                                           ButtonCase{"LockedButMayNotBeLocked", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
