#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Device/Network.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Game/Tournaments/Leagues/Tests/LeaguesFixture.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"

// The home HUD's leaderboard tab over runs on the service's stand-in; without a window manager a
// run that could show its window refuses the tab instead of claiming a window it has not got.
namespace LeaguesTesting {
namespace {

class LeaguesSwitchButtonTest : public LeaguesFixture {
protected:
    void SetUp() override {
        LeaguesFixture::SetUp();
        object = Engine::Scene::GameObject::CreateUI("LeaderboardTab");
        button = object->AddComponent<LeaguesSwitchButton>();
        button->Set({nullptr, manager, nullptr, locker});
        button->SetHintShow([this](auto hint) { hints.push_back(std::move(hint)); });
    }
    void TearDown() override {
        Engine::Scene::DestroyImmediate(object);
        LeaguesFixture::TearDown();
    }
    // The text key of the only hint shown since the last call, or "" when none was.
    std::string Hint() {
        std::string key;
        if (hints.size() == 1 && hints[0]->Injections().size() == 1)
            if (auto text = std::dynamic_pointer_cast<Core::UI::TooltipContentTextInjection>(
                    hints[0]->Injections()[0]))
                key = text->Text().Key();
        EXPECT_LE(hints.size(), 1u);
        if (!hints.empty()) EXPECT_EQ(hints[0]->Parameters().Target, object->GetTransform());
        hints.clear();
        return key;
    }
    bool Show() {
        Engine::Tasks::Task<> task;
        const bool shown = button->Show(task);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "nothing to wait for";
        return shown;
    }

    std::shared_ptr<Core::UI::UITutorialLocker> locker = std::make_shared<Core::UI::UITutorialLocker>();
    std::shared_ptr<Engine::Scene::GameObject> object;
    std::shared_ptr<LeaguesSwitchButton> button;
    std::vector<std::shared_ptr<Core::UI::TooltipModel>> hints;
};

// Each refusal says why: a run whose board is still to come "updating", none or one past its
// end "coming" (even with its board), a tutorial's lock and a lost connection nothing of ours.
TEST_F(LeaguesSwitchButtonTest, EveryRefusalSaysWhy) {
    EXPECT_FALSE(Show());
    EXPECT_EQ(Hint(), LeaguesSwitchButton::ComingHint) << "no run";

    auto waiting = Make();
    ASSERT_TRUE(waiting->Initialize());
    waiting->Initiate();
    manager->Register(waiting);
    ASSERT_EQ(waiting->Leaderboard(), nullptr);
    EXPECT_FALSE(Show());
    EXPECT_EQ(Hint(), LeaguesSwitchButton::UpdatingHint) << "a run without its board yet";
    manager->Unregister(waiting.get());

    auto run = Running();
    manager->Register(run);
    EXPECT_FALSE(Show()) << "no window manager to show the window";
    EXPECT_EQ(Hint(), "");

    locker->SetLocked(true);
    EXPECT_FALSE(Show());
    EXPECT_EQ(Hint(), "") << "the locker shows its own notice";
    locker->SetLocked(false);

    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    EXPECT_FALSE(Show());
    EXPECT_EQ(Hint(), "") << "the no-connection alert, through the window manager";
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);

    run->SetScore(50, std::nullopt, std::nullopt);
    run->Complete();
    ASSERT_GE(run->Status(), TournamentStatus::Result);
    ASSERT_NE(run->Leaderboard(), nullptr);
    EXPECT_FALSE(Show());
    EXPECT_EQ(Hint(), LeaguesSwitchButton::ComingHint) << "a run in its result, its board loaded";

    Engine::Tasks::Task<> task;
    EXPECT_TRUE(button->Hide(task)) << "leaving the tab is never refused";
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace LeaguesTesting
