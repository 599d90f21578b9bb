/*
 * Checks two things the league UI derives from its configuration: where the promotion and demotion
 * markers fall among the board's rows, and which two numbers the info window prints. The first
 * test turns generated items into short strings and compares them on a full and then a shortened
 * board. The second builds the info window from its registered template for two configurations and
 * reads the parameters of its localized texts. Both rely on the fixture for the model and for
 * stepping asynchronous initialization to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Leagues/Tests/LeaguesFixture.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardItems.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"
#include "Game/Tournaments/TournamentScreenModels.h"

namespace LeaguesTesting {
namespace {

using Game::Leaderboards::LeaderboardUser;

// A league run over the service's stand-in (15 on "board": 14 rivals, the player last).
class LeaguesBoardTest : public LeaguesFixture {
protected:
    std::shared_ptr<LeaguesModel> Known() {
        auto model = Running();
        auto leaderboard = model->Leaderboard();
        // Each id on the board gets a user record whose first field is the id itself, with the
        // other two left empty.
        for (const auto& [id, score] : leaderboard->GetBoard("board")->Scores())
            leaderboard->Users[id] = {id, "", ""};
        return model;
    }
    // Each marker with the places of the rows around it: "promotion 3|4".
    static std::vector<std::string> Markers(const Game::Leaderboards::LeaderboardItems& items) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto change = std::dynamic_pointer_cast<LeaderboardLeagueChange>(items[i]);
            if (!change) continue;
            // A neighbour that is missing, or that is not a user row, gives null and is printed as
            // "-".
            auto above = i > 0 ? std::dynamic_pointer_cast<LeaderboardUser>(items[i - 1]) : nullptr;
            auto below =
                i + 1 < items.size() ? std::dynamic_pointer_cast<LeaderboardUser>(items[i + 1]) : nullptr;
            out.push_back(change->State + " " + (above ? std::to_string(above->Place) : "-") + "|" +
                          (below ? std::to_string(below->Place) : "-"));
        }
        return out;
    }
};

TEST_F(LeaguesBoardTest, MarkersStandBelowThePromotionPlaceAndTheDemotionPlaceWhereTheBoardHasThem) {
    auto model = Known();
    auto object = Engine::Scene::GameObject::Create("Board");
    auto view = object->AddComponent<LeaguesLeaderboardView>();
    auto initialize = view->Initialize(model, "board");
    ASSERT_TRUE(StepUntil([&] { return initialize.IsCompleted(); }));
    EXPECT_EQ(Markers(view->GenerateItems()), (std::vector<std::string>{"promotion 3|4", "demotion 12|13"}));

    // A board of ten rows: nobody at 12.
    auto& scores = model->Leaderboard()->GetBoard("board")->Scores();
    // Removing o10 to o14 takes five of the fifteen rows, so the last place is 10. The view is not
    // initialized again, so GenerateItems has to read the scores as they are now.
    for (int k = 10; k <= 14; ++k) scores.Remove("o" + std::to_string(k));
    EXPECT_EQ(Markers(view->GenerateItems()), (std::vector<std::string>{"promotion 3|4"}));
    ASSERT_TRUE(model->Leaderboard()->GetPlayerPlace("board") == 10);
}

TEST_F(LeaguesBoardTest, TheInfoWindowNamesThePromotionPlacesAndTheLastRewardedPlace) {
    LeaguesWindowTemplates::Register();
    struct Case {
        std::string json;
        int promotion, lastRewarded;
    };
    std::string bare = ConfigJson(R"("_promotion":4,"_demotion":12)");
    // Empties each filled reward list. The replacement has no opening brace after the bracket, so
    // find cannot match it again and the loop ends. The closing text is six characters long, hence
    // end + 6, and it must follow every match.
    for (std::size_t at; (at = bare.find(R"("Rewards":[{)")) != std::string::npos;) {
        const auto end = bare.find("}}]}}]", at);
        bare.replace(at, end + 6 - at, R"("Rewards":[])");
    }
    // With no rewards left the last rewarded place is 0, while the promotion place still follows
    // its own setting of 4.
    for (const Case& c : {Case{ConfigJson(), 3, 3}, Case{bare, 4, 0}}) {
        SCOPED_TRACE(c.promotion);
        auto model = Make(nullptr, Config(c.json));
        ASSERT_TRUE(model->Initialize());
        auto window =
            Engine::Scene::TemplateRegistry::Instance().Instantiate(LeaguesWindowTemplates::InfoAddress);
        auto screen = window->GetComponent<LeaguesInfoScreenLeague>();
        auto bound = screen->Initialize(std::make_shared<Game::Tournaments::TournamentInfoScreenModel>(
            model, LeaguesWindowTemplates::InfoAddress));
        ASSERT_TRUE(StepUntil([&] { return bound.IsCompleted(); }));
        std::vector<int> shown;
        // Going by name, not by child order, fixes the result as promotion first and last rewarded
        // place second.
        for (const char* path : {"Promotion", "Rewards"}) {
            for (auto& text : window->GetComponentsInChildren<Core::Localization::LocalizationModule>(true)) {
                if (text->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name() != path)
                    continue;
                ASSERT_EQ(text->Parameters().size(), 1u);
                // std::get throws unless the parameter holds a 64-bit integer, so a number passed
                // as text fails here.
                shown.push_back(std::get<std::int64_t>(text->Parameters()[0].Get()));
            }
        }
        EXPECT_EQ(shown, (std::vector<int>{c.promotion, c.lastRewarded}));
        Engine::Scene::Destroy(window);
    }
    LeaguesWindowTemplates::Unregister();
}

}  // namespace
}  // namespace LeaguesTesting
