/*
 * Builds a leaderboard view from its templates and gives tests the means to drive and read it.
 * Owner stands in for the game's source of boards, places, scores and rewards, and its public
 * fields can be changed between calls. The fixture binds the player and a sound recorder, injects
 * the components and keeps pointers to the parts under test. A test calls Show first, then acts on
 * the view and reads it through Rows, Placeholders, InViewport and Blockers.
 */
#pragma once

#include <map>

#include <fmt/format.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Rewards/Reward.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Player/PlayerManager.h"

// A view of one board of rivals "u1" … "uN" (place i scoring 1000 - 10 i) in a viewport
// of four rows, the player "me" at the owner's figures; places 1 to 3 earn a reward.
namespace Game::Leaderboards::Testing {

// A reward for a range of places. The Reward is made once with the object, so tests can compare it
// by pointer.
class PlaceReward final : public ILeaderboardReward {
public:
    explicit PlaceReward(Core::Common::RangeInt places) : _places(std::move(places)) {}
    Core::Common::RangeInt Places() const override { return _places; }
    std::shared_ptr<Core::Rewards::Reward> Reward() const override { return _reward; }

private:
    Core::Common::RangeInt _places;
    std::shared_ptr<Core::Rewards::Reward> _reward = std::make_shared<Core::Rewards::Reward>();
};

class Owner final : public ILeaderboardOwner {
public:
    std::string Campaign() const override { return "t1"; }
    std::string PlayerID() const override { return "me"; }
    std::int64_t ActivateTimestamp() const override { return 0; }
    std::vector<std::string> Boards() const override { return {Leaderboard::BOARD}; }
    std::int64_t Duration() const override { return 3600; }
    std::int64_t Countdown() const override { return 1800; }
    LeaderboardSettings Settings() const override { return {}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string&) const override { return nullptr; }

    std::shared_ptr<const Leaderboard> GetLeaderboard() const override { return leaderboard; }
    std::shared_ptr<const ILeaderboardReward> GetReward(const std::string&,
                                                        std::int32_t place) const override {
        // The check does not consult the reward's Places, so this range and the one passed to
        // PlaceReward below must change together. Place 0, an owner without a place, earns
        // nothing.
        return place >= 1 && place <= 3 ? reward : nullptr;
    }
    std::int32_t GetPlayerVisualPlace(const std::string&) const override { return visualPlace; }
    std::int32_t GetPlayerVisualScore(const std::string&) const override { return visualScore; }
    std::int32_t GetPlayerActualPlace(const std::string&) const override { return actualPlace; }
    std::int32_t GetPlayerActualScore(const std::string&) const override { return actualScore; }

    // Rivals at every place but the player's actual one, which the player holds.
    void Fill(int size, int playerPlace) {
        // A new object replaces the old leaderboard, so nothing of an earlier call remains in it.
        leaderboard = std::make_shared<Leaderboard>();
        leaderboard->SetPlayer("me");
        // The map has to be set before the next line dereferences Data.
        leaderboard->Data = std::map<std::string, Board>{};
        auto& board = (*leaderboard->Data)[Leaderboard::BOARD];
        int rival = 0;
        for (int place = 1; place <= size; ++place) {
            // Rivals are numbered without a gap while the player takes a place between them:
            // Fill(6, 5) puts "u1" to "u4" at places 1 to 4, "me" at 5 and "u5" at 6. With a
            // playerPlace outside 1 to size, the board has no "me".
            const std::string id = place == playerPlace ? "me" : "u" + std::to_string(++rival);
            // Scores fall by 10 from place to place, so no two are equal and the order by score is
            // the order by place.
            board.Scores().Add(id, 1000 - 10 * place);
            leaderboard->Users[id] = {place == playerPlace ? "Me" : "Rival " + std::to_string(rival), "", ""};
        }
    }
    // Uses the same formula as Fill, so with the same actual place the owner's score matches the
    // board's: place 5 gives 950 in both. A visual place of 0 gives 1000.
    void Figures(int visual, int actual) {
        visualPlace = visual;
        actualPlace = actual;
        visualScore = 1000 - 10 * visual;
        actualScore = 1000 - 10 * actual;
    }

    // Null until Fill is called, which is also how a test gets an owner with no leaderboard yet.
    std::shared_ptr<Leaderboard> leaderboard;
    std::shared_ptr<const ILeaderboardReward> reward =
        std::make_shared<PlaceReward>(Core::Common::RangeInt(1, 3));
    std::int32_t visualPlace = 0, visualScore = 0, actualPlace = 0, actualScore = 0;
};

// Its members are ready before the constructor body runs, which then goes in a fixed order:
// bindings, templates, the view, injection.
class LeaderboardViewFixture : public UITesting::UIFixture {
public:
    LeaderboardViewFixture() {
        // The list's rows are laid out in the render phase, as the game's frames do.
        Engine::UI::UISystem::Instance().Attach();
        events = Engine::Scene::GameObject::Create("EventSystem")
                     ->AddComponent<Core::Common::EventSystemContainer>();
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        // Bound before the components are injected below, since injection takes its objects from
        // the container.
        container->Bind<Game::Player::PlayerManager>().FromInstance(player);
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        LeaderboardViewTemplates::Register();
        root = LeaderboardViewTemplates::Build(canvas->GetGameObject(), {880.f, 600.f});
        // Inactive objects are included, so a part that is hidden at first, such as the floating
        // row, gets its dependencies too.
        for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true))
            container->Inject(component);
        view = root->GetComponent<LeaderboardView>();
        list = root->GetComponentInChildren<LeaderboardListView>(true);
        scroll = root->GetComponent<Engine::UI::ScrollRect>();
        floating = root->FindChild("Viewport/PlayerRow")->GetComponent<LeaderboardUserView>();
    }

    // The UI system is one shared instance; without the reset it would stay attached into the next
    // test.
    ~LeaderboardViewFixture() { Engine::UI::UISystem::Instance().Reset(); }

    // The actual place goes to both the board and the figures, which keeps them in agreement. The
    // result tells whether initialization finished, so callers assert it before reading rows.
    bool Show(int size, int visual, int actual) {
        owner->Fill(size, actual);
        owner->Figures(visual, actual);
        return Finish(view->Initialize(owner, Leaderboard::BOARD));
    }
    // The shown rows in list order: place, ".5" for a shifted placeholder, "*" hidden.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto& row : list->ActiveInstances<LeaderboardUserViewBase>()) {
            auto user = row->UserModel();
            auto mock = std::dynamic_pointer_cast<LeaderboardMock>(user);
            // The order is printed without needless decimals: an unshifted placeholder at 3 reads
            // "P3", a shifted one "P4.5".
            std::string text = mock ? fmt::format("P{}", mock->Order()) : std::to_string(user->Place);
            if (mock && !mock->Visible) text += "*";
            rows.push_back(text);
        }
        return rows;
    }
    std::vector<std::shared_ptr<LeaderboardMockView>> Placeholders() const {
        return list->ActiveInstances<LeaderboardMockView>();
    }
    // Where the row's centre is in the viewport, its centre at 0.
    float InViewport(const std::shared_ptr<Engine::Scene::Component>& row) const {
        auto viewport = scroll->Viewport();
        const auto rect = viewport->GetRect();
        // Subtracting the middle of the rect makes the result independent of the viewport's pivot.
        // Up is positive: with rect.y -600 and height 600 the middle is -300, so a row at -375
        // gives -75.
        return viewport->InverseTransformPoint(row->GetTransform()->Position()).y -
               (rect.y + rect.height / 2.f);
    }
    // 0 means that input is free.
    int Blockers() const { return events->Counter(); }

    std::shared_ptr<Core::Common::EventSystemContainer> events;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<Engine::Scene::GameObject> root;
    std::shared_ptr<LeaderboardView> view;
    std::shared_ptr<LeaderboardListView> list;
    std::shared_ptr<Engine::UI::ScrollRect> scroll;
    // The player's row that floats over the list; it is a child of the viewport and not one of the
    // list's instances.
    std::shared_ptr<LeaderboardUserView> floating;
};

}  // namespace Game::Leaderboards::Testing
