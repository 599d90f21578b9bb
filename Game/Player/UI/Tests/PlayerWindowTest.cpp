#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Analytics/QAN.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/NoticeController.h"
#include "Core/UI/NoticeTemplates.h"
#include "Core/UI/Tests/WindowTesting.h"
#include "Core/UI/TextNoticeModel.h"
#include "Core/UI/UITutorialLocker.h"
#include "Engine/Sdk/AnalyticsSdk.h"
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

namespace Game::Player::UI {
namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PermanentStatus;
using Core::Items::PermanentPack;

class Profile final : public Core::Testing::MemoryProfile {
public:
    std::string UserID() override { return "abc"; }
};

const ItemReference Fox("a0000000000040000000000000000001", "Fox");
const ItemReference Owl("a0000000000040000000000000000002", "Owl");
const ItemReference Cat("a0000000000040000000000000000003", "Cat");
const ItemReference Gold("f0000000000040000000000000000001", "Gold");
const ItemReference Silver("f0000000000040000000000000000002", "Silver");

const PermanentStatus Seen = PermanentStatus::Acquired | PermanentStatus::Obtained;
const PermanentStatus Unseen = PermanentStatus::Acquired | PermanentStatus::Unobtained;

template <class T>
std::shared_ptr<T> Config(std::vector<ItemReference> items, const ItemReference& initial) {
    auto config = std::make_shared<T>();
    config->Items = std::move(items);
    config->InitialItems.push_back(std::make_shared<PermanentPack>(initial, Seen));
    return config;
}

// Notes the player updates and the transactions applied.
class Journal : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Journal> {
public:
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
    PlayerWindowTest() {
        auto censor = std::make_shared<NicknameCensor>();
        censor->SetCensorship("bad");
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        container->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(sdk);
        container->Bind<Core::Analytics::QAN>().AsSingle();
        container->Install<Core::Setup::SetupInstaller>();
        PlayerSettingsInstaller settings({.validator = std::make_shared<NicknameValidator>(),
                                          .censor = censor,
                                          .avatars = Config<AvatarConfig>({Fox, Owl, Cat}, Fox),
                                          .frames = Config<FrameConfig>({Gold, Silver}, Gold)});
        container->Install(settings);
        Core::Items::ItemsInstaller items(false);
        container->Install(items);
        // The fixture's container has resolved its roots, so the item manager is made at once,
        // before the avatar and frame providers exist: it takes them up here.
        items_ = container->Resolve<Core::Items::ItemManager>();
        container->Install<PlayerInstaller>();
        container->ResolveRoots();
        items_->Register(container->Resolve<AvatarProvider>());
        items_->Register(container->Resolve<FrameProvider>());
        for (const auto& initializer : container->ResolveAll<Core::Profile::IProfileInitializer>())
            initializer->Initialize();
        player = container->Resolve<PlayerManager>();
        notices = container->Resolve<Core::UI::NoticeController>();
        container->Inject(events);
        Core::UI::NoticeTemplates::Register();
        PlayerTemplates::Register();
    }

    void Grant(const ItemReference& item) {
        items_->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game, std::make_shared<PermanentPack>(item, Unseen),
            "test"));
    }
    PermanentStatus Status(const ItemReference& item) const {
        return items_->Get<PermanentPack>(item)->Status();
    }

    std::shared_ptr<PlayerWindow> Open() {
        model = std::make_shared<PlayerWindowModel>();
        windows->ShowInstant(model);
        EXPECT_TRUE(Finish(model->ShowCompletion()));
        auto shown = Views<PlayerWindow>();
        return shown.empty() ? nullptr : shown.front();
    }
    void Close(const std::shared_ptr<PlayerWindow>& window) {
        window->OnCloseClick();
        EXPECT_TRUE(Finish(model->HideCompletion()));
    }
    std::vector<std::shared_ptr<PlayerItemView>> Listed() const {
        auto list = Views<PlayerItemView>();
        std::erase_if(list, [](const auto& view) { return !view->GetGameObject()->ActiveInHierarchy(); });
        return list;
    }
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
        auto notice = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current());
        return notice ? notice->Text().Key() : std::string();
    }
    // The event's own properties as "name=value".
    std::vector<std::string> Tracked(const std::string& name) const {
        std::vector<std::string> result;
        auto events = sdk->EventsNamed(name);
        if (events.empty()) return result;
        for (const auto& parameter : events.back().parameters)
            if (parameter.name == "nickname" || parameter.name == "avatar" || parameter.name == "frame" ||
                parameter.name == "alert")
                result.push_back(parameter.name + "=" + std::get<std::string>(parameter.value));
        return result;
    }

    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
    std::shared_ptr<PlayerManager> player;
    std::shared_ptr<Core::Items::ItemManager> items_;
    std::shared_ptr<Core::UI::NoticeController> notices;
    std::shared_ptr<Journal> events = std::make_shared<Journal>();
    std::shared_ptr<PlayerWindowModel> model;
};

TEST_F(PlayerWindowTest, ListsOnlyOwnedItemsWithTheProfilesSelectedAndSaveFollowsTheChanges) {
    Grant(Owl);
    auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(Names(Listed()), (std::vector<std::string>{"Fox", "Owl"})) << "Cat is not owned";
    EXPECT_TRUE(Listed(Fox)->IsCheckmarkVisible());
    EXPECT_FALSE(Listed(Owl)->IsCheckmarkVisible());
    EXPECT_EQ(window->SaveState(), "Disabled");
    EXPECT_EQ(window->CurrentTab(), PlayerWindow::Tab::Avatar);

    Listed(Owl)->OnClick();
    EXPECT_TRUE(Listed(Owl)->IsCheckmarkVisible());
    EXPECT_FALSE(Listed(Fox)->IsCheckmarkVisible());
    EXPECT_EQ(window->SaveState(), "Positive");
    Listed(Fox)->OnClick();
    EXPECT_EQ(window->SaveState(), "Disabled") << "back to the saved avatar";

    window->OnFrameTab();
    EXPECT_EQ(Names(Listed()), (std::vector<std::string>{"Gold"})) << "Silver is not owned";
}

TEST_F(PlayerWindowTest, ShowAndHideAreTrackedWithTheSavedIdentityInOrder) {
    auto window = Open();
    ASSERT_TRUE(window);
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

    window->OnNicknameSave("   ");
    EXPECT_EQ(window->Edited().Nickname, "");
    EXPECT_EQ(window->SaveState(), "Positive") << "the name differs from the saved one";
    window->Save();
    EXPECT_EQ(NoticeKey(), "profile.alert.no.characters");
    EXPECT_EQ(window->SaveState(), "Disabled");
    EXPECT_EQ(player->Nickname(), "Player900150");
    EXPECT_EQ(events->updates, 0);
}

struct SaveCase {
    const char* name;
    const char* nickname;
    const char* notice;
    bool stored;
};

class PlayerWindowSaveTest : public PlayerWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PlayerWindowSaveTest, SavesOnlyANameMadeOfAllowedCharactersAndFreeOfTheBlacklist) {
    const auto& param = GetParam();
    auto window = Open();
    ASSERT_TRUE(window);
    window->OnNicknameSave(param.nickname);
    window->Save();
    EXPECT_EQ(NoticeKey(), param.notice);
    EXPECT_EQ(events->updates, param.stored ? 1 : 0);
    EXPECT_EQ(player->Nickname(), param.stored ? std::string(param.nickname) : "Player900150");
    EXPECT_EQ(window->SaveState(), "Disabled");
    EXPECT_EQ(sdk->EventsNamed("player_window_save").size(), param.stored ? 1u : 0u);
    EXPECT_FALSE(model->HideInitiation().IsCompleted()) << "the window stays open";
}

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
    dot->SetActive(false);
    auto widget = widgetObject->AddComponent<PlayerWidget>();
    widget->SetViews(nullptr, nullptr, dot);
    container->Inject(widget);
    EXPECT_FALSE(widget->IsNotificatorVisible());

    Grant(Owl);
    EXPECT_TRUE(widget->IsNotificatorVisible()) << "lit by the grant";

    auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Listed(Owl)->IsNotificatorVisible());
    EXPECT_FALSE(Listed(Fox)->IsNotificatorVisible());
    EXPECT_TRUE(window->IsAlertShown(PlayerWindow::Tab::Avatar));
    EXPECT_FALSE(window->IsAlertShown(PlayerWindow::Tab::Frame));
    EXPECT_EQ(Tracked("player_window_show").back(), "alert=True");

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
    loop.Step();
    EXPECT_TRUE(Views<PlayerWindow>().empty());
}

}  // namespace
}  // namespace Game::Player::UI
