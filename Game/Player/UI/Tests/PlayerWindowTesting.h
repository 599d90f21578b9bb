/*
 * Provides the fixture that wires the player, item and notice services to an in-memory profile and
 * drives the player window through them. The constructor does all the binding, registering and
 * initialising, so a test starts with a new player. It then grants items, calls Open, acts on the
 * window and reads the outcome through the helpers. Two recorders listen along: Journal for player
 * updates and completed transactions, logged for analytics events. Close works on the model that
 * Open stored, so it needs an Open before it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Game/Player/NicknameCensor.h"
#include "Game/Player/NicknameValidator.h"
#include "Game/Player/PlayerEvent.h"
#include "Game/Player/PlayerInstaller.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerItemProvider.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Player/PlayerSettingsInstaller.h"
#include "Game/Player/UI/PlayerItemView.h"
#include "Game/Player/UI/PlayerTemplates.h"
#include "Game/Player/UI/PlayerWidget.h"
#include "Game/Player/UI/PlayerWindow.h"
#include "Game/Player/UI/PlayerWindowModel.h"

// The window shown over a new player's identity: avatars Fox (owned, seen), Owl and Cat;
// frames Gold (owned, seen) and Silver.
namespace Game::Player::UI::Testing {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PermanentStatus;
using Core::Items::PermanentPack;

class Profile final : public Core::Testing::MemoryProfile {
public:
    // Fixed, so that whatever is derived from the user id is the same in every run.
    std::string UserID() override { return "abc"; }
};

inline const ItemReference Fox("a0000000000040000000000000000001", "Fox");
inline const ItemReference Owl("a0000000000040000000000000000002", "Owl");
inline const ItemReference Cat("a0000000000040000000000000000003", "Cat");
inline const ItemReference Gold("f0000000000040000000000000000001", "Gold");
inline const ItemReference Silver("f0000000000040000000000000000002", "Silver");

// Seen and Unseen both mean owned; they differ only in the Obtained or Unobtained flag, which the
// notification dots follow.
inline const PermanentStatus Seen = PermanentStatus::Acquired | PermanentStatus::Obtained;
inline const PermanentStatus Unseen = PermanentStatus::Acquired | PermanentStatus::Unobtained;

// Builds an avatar or frame configuration with the given items, of which only the initial one is
// handed out. Config<AvatarConfig>({Fox, Owl, Cat}, Fox) configures three avatars and gives a new
// player one.
template <class T>
std::shared_ptr<T> Config(std::vector<ItemReference> items, const ItemReference& initial) {
    auto config = std::make_shared<T>();
    config->Items = std::move(items);
    // Given as Seen, so a new player starts with no dot lit.
    config->InitialItems.push_back(std::make_shared<PermanentPack>(initial, Seen));
    return config;
}

// Notes the player updates and the transactions applied.
class Journal : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Journal> {
public:
    // Journal needs nothing from the container; it is injectable so that the container can connect
    // the handlers declared below.
    void Inject(Engine::Container::Injector&) override {}
    void OnUpdate() { ++updates; }
    void OnTransaction(const Core::Items::TransactionEvent& event) {
        transactions.push_back(event.Transaction());
    }
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        t.On(PlayerEvent::UPDATE, &Journal::OnUpdate)
            .On(Core::Items::TransactionEvent::COMPLETE, &Journal::OnTransaction);
    }
    int updates = 0;
    std::vector<std::shared_ptr<Core::Items::Transaction>> transactions;
};

class PlayerWindowTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The order of the steps matters: settings and services are bound first, then the providers
    // are registered with the item manager, then the profile is initialised, and only then does
    // the Journal start to listen.
    PlayerWindowTest() {
        auto censor = std::make_shared<NicknameCensor>();
        // The one censored fragment; the tests rely on it to have "bad1" refused.
        censor->SetCensorship("bad");
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        container->Bind<Core::Analytics::QAN>().AsSingle();
        container->Install<Core::Setup::SetupInstaller>();
        PlayerSettingsInstaller settings({.validator = std::make_shared<NicknameValidator>(),
                                          .censor = censor,
                                          .avatars = Config<AvatarConfig>({Fox, Owl, Cat}, Fox),
                                          .frames = Config<FrameConfig>({Gold, Silver}, Gold)});
        container->Install(settings);
        Core::Items::ItemsInstaller items;
        container->Install(items);
        // The fixture's container has resolved its roots, so the item manager is made at once,
        // before the avatar and frame providers exist: it takes them up here.
        items_ = container->Resolve<Core::Items::ItemManager>();
        container->Install<PlayerInstaller>();
        container->ResolveRoots();
        logged.Watch(container->Resolve<Core::Analytics::QAN>());
        // Both providers are registered before the initializers run, so the item manager already
        // knows the avatars and frames when the new profile is filled.
        items_->Register(container->Resolve<AvatarProvider>());
        items_->Register(container->Resolve<FrameProvider>());
        for (const auto& initializer : container->ResolveAll<Core::Profile::IProfileInitializer>())
            initializer->Initialize();
        player = container->Resolve<PlayerManager>();
        notices = container->Resolve<Core::UI::NoticeController>();
        // Connected after the initializers, so the initial items are not recorded and updates
        // starts from 0 in each test.
        container->Inject(events);
        Core::UI::NoticeTemplates::Register();
        PlayerTemplates::Register();
    }

    // Gives the item as unseen through a normal transaction, so listeners react as they would in
    // the game. The Journal records it too; a test that counts transactions clears the list
    // afterwards.
    void Grant(const ItemReference& item) {
        items_->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game, std::make_shared<PermanentPack>(item, Unseen),
            "test"));
    }
    // The item must have a pack in the profile, since the result is dereferenced directly.
    PermanentStatus Status(const ItemReference& item) const {
        return items_->Get<PermanentPack>(item)->Status();
    }

    // The window once its show has completed (its lists spawned, its pictures loaded), or none.
    std::shared_ptr<PlayerWindow> Open() {
        model = std::make_shared<PlayerWindowModel>();
        windows->ShowInstant(model);
        EXPECT_TRUE(Finish(model->ShowCompletion()));
        // EXPECT_TRUE records a failure but does not stop, so a show that failed or never finished
        // has to leave here; the test then stops at its own ASSERT_TRUE.
        if (!model->ShowCompletion().IsCompletedSuccessfully()) return nullptr;
        auto shown = Views<PlayerWindow>();
        return shown.empty() ? nullptr : shown.front();
    }
    void Close(const std::shared_ptr<PlayerWindow>& window) {
        // Takes the player's way out through the close button. The click only begins the hiding,
        // so the helper waits for its completion before the test goes on.
        window->OnCloseClick();
        EXPECT_TRUE(Finish(model->HideCompletion()));
    }
    std::vector<std::shared_ptr<PlayerItemView>> Listed() const {
        auto list = Views<PlayerItemView>();
        // Item views of a closed tab may still exist in the scene; dropping the inactive ones
        // leaves the list of the open tab.
        std::erase_if(list, [](const auto& view) { return !view->GetGameObject()->ActiveInHierarchy(); });
        return list;
    }
    // Null when the item is not in the open tab, whether it is not owned or belongs to the other
    // tab.
    std::shared_ptr<PlayerItemView> Listed(const ItemReference& item) const {
        for (auto& view : Listed())
            if (view->Model().Reference == item) return view;
        return nullptr;
    }
    std::vector<std::string> Names(const std::vector<std::shared_ptr<PlayerItemView>>& views) const {
        std::vector<std::string> names;
        for (auto& view : views) names.push_back(view->Model().Reference.AssetName());
        return names;
    }
    std::string NoticeKey() const {
        // The cast gives null both for no notice and for a notice of another type, so an empty key
        // stands for either.
        auto notice = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current());
        return notice ? notice->Text().Key() : std::string();
    }
    // The event's own properties as "name=value".
    std::vector<std::string> Tracked(const std::string& name) const {
        std::vector<std::string> result;
        // Hides the member of the same name: these are logged analytics events, not the Journal.
        auto events = logged.EventsNamed(name);
        // An event that was never logged gives an empty list, which fails a comparison with
        // expected values instead of reading past the end.
        if (events.empty()) return result;
        // Only the latest event of that name is read; parameters other than these four are left
        // out, so additions to the event do not disturb the tests.
        for (const auto& parameter : events.back().parameters)
            if (parameter.name == "nickname" || parameter.name == "avatar" || parameter.name == "frame" ||
                parameter.name == "alert")
                result.push_back(parameter.name + "=" + parameter.value);
        return result;
    }

    // Created by its initialiser because the constructor body already binds it; the same holds for
    // the Journal below.
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<PlayerManager> player;
    std::shared_ptr<Core::Items::ItemManager> items_;
    std::shared_ptr<Core::UI::NoticeController> notices;
    std::shared_ptr<Journal> events = std::make_shared<Journal>();
    // The model of the window opened last, null until then. Tests also use it to see whether
    // hiding has begun.
    std::shared_ptr<PlayerWindowModel> model;
};

}  // namespace Game::Player::UI::Testing
