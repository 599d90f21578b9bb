/*
 * Drives the welcome window, the reward tooltip and the reward chest on real sprint models, then
 * reads back their texts, sprites and injected data. Make gives a model, Introduce brings its
 * welcome window to rest, and the tests then call the same handlers that the buttons use. Views
 * appear over several frames, so the tests step the loop until a condition holds, or for a few
 * fixed frames when nothing more should happen. The welcome and chest tests check a tooltip first
 * as the data held by the controller, then as the elements spawned from it.
 */
#include <climits>

#include "Core/Common/Time/Time.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Tournaments/Sprints/UI/Tests/SprintsUIFixture.h"

namespace SprintsUITesting {
namespace {

// The shared setup runs in the second base's constructor and the cleanup in its destructor, so
// each test starts with new services and checks made during setup count for that test.
class SprintsRewardViewsTest : public ::testing::Test, public SprintsUIFixture {
protected:
    // Does not wait on the introduction's task; it steps until the window is visible and has
    // finished showing, so that no click lands on a window still opening. After 20 seconds it
    // records a failure and returns what it last found, which may be null, so callers assert on
    // the result.
    std::shared_ptr<SprintsWelcomeWindow> Introduce(const std::shared_ptr<SprintsModel>& model) {
        model->Introduce({}).Forget();
        std::shared_ptr<SprintsWelcomeWindow> window;
        EXPECT_TRUE(loop.StepUntil(
            [&] {
                // Looked up again on each step, because the window appears only some time after
                // the call; the null test must stay ahead of Model().
                window = Shown<SprintsWelcomeWindow>();
                return window && window->Model()->ShowCompletion().IsCompleted();
            },
            std::chrono::seconds(20)));
        return window;
    }
    // Steps the loop until the load ends. A failed load gives null instead of reading its result,
    // so callers assert before they use the item.
    std::shared_ptr<Core::Items::ItemAsset> Item(const Core::Interface::Items::ItemReference& reference) {
        auto load = Core::Items::ItemExtensions::Load(reference, {});
        EXPECT_TRUE(Finish(load));
        return load.IsCompletedSuccessfully() ? load.Result() : nullptr;
    }
};

// Each pack kind as an element: an amount with the item's picture, a period with its
// unlimited picture, anything else left as spawned.
TEST_F(SprintsRewardViewsTest, APackShowsItsAmountOrItsPeriodWithTheItemsPicture) {
    const auto coins = Item(Coins);
    const auto slowdown = Item(Slowdown);
    ASSERT_TRUE(coins && slowdown);
    // Without this difference the unlimited case below would pass even if the view drew the
    // ordinary picture.
    ASSERT_NE(slowdown->GetSpriteData(SprintsRewardItemView::UnlimitedSprite).Sprite(), slowdown->Sprite())
        << "the item has its own unlimited picture";
    struct Case {
        Core::Interface::Items::PackPtr pack;
        std::string count;
        std::shared_ptr<Engine::Render::Sprite> sprite;
    };
    // Elements are compared with these cases by index, and cases[1] is also read by position just
    // below, so the order matters.
    const std::vector<Case> cases = {
        {std::make_shared<Core::Items::ConsumablePack>(Coins, 3), "3", coins->Sprite()},
        {std::make_shared<Core::Items::UnlimitedPack>(Slowdown, 3600),
         Core::Common::Time::Format(3600, Core::Common::TimeFormat::d_h_m_s_short, " "),
         slowdown->GetSpriteData(SprintsRewardItemView::UnlimitedSprite).Sprite()},
        {std::make_shared<Core::Items::PermanentPack>(Coins), "", nullptr},
    };
    // The expected text of that case comes from the formatter itself, so this pins the wording:
    // 3600 seconds must read as one hour.
    EXPECT_EQ(cases[1].count, "1 h") << "one hour in the short two-unit form";
    // Spawned straight from its template and not through the tooltip controller, so the test has
    // to inject the components itself before Initialize.
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(SprintsTemplates::TooltipAddress,
                                                                          canvas->GetGameObject());
    for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true))
        if (!dynamic_cast<Engine::Scene::Transform*>(component.get())) container->Inject(component);
    auto content = object->GetComponent<SprintsTooltipContent>();
    PackList packs;
    for (const auto& c : cases) packs.push_back(c.pack);
    ASSERT_TRUE(Finish(content->Initialize(std::make_shared<SprintsTooltipContentInjection>(
        packs, SprintsTemplates::TooltipAddress, SprintsTooltipInstance, INT_MAX))));
    auto elements =
        object->GetComponent<Core::Items::UI::PackListView>()->ActiveInstances<SprintsRewardItemView>();
    // Fatal on purpose: the loop below indexes the elements by case number.
    ASSERT_EQ(elements.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(elements[i]->Count()->GetText(), cases[i].count) << i;
        EXPECT_EQ(elements[i]->Icon()->GetSprite(), cases[i].sprite) << i;
    }
}

// The introduction shows the duration and the target; its info button lists places 1 to 3
// below itself, or, when a place has no reward, nothing but the failure.
TEST_F(SprintsRewardViewsTest, TheWelcomeWindowShowsTheRaceAndTheRewardsOfTheFirstThreePlaces) {
    // The target is 400, three places have rewards, and 86400 + 7200 seconds make one day and two
    // hours, the 93600 formatted below.
    auto window = Introduce(Make(Config(400, 3, 86400 + 7200)));
    ASSERT_NE(window, nullptr);
    auto texts = window->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true);
    const bool durationShown = std::any_of(texts.begin(), texts.end(), [](const auto& text) {
        return text->GetText() ==
               Core::Common::Time::Format(93600, Core::Common::TimeFormat::d_h_m_s_short, " ");
    });
    EXPECT_TRUE(durationShown);
    // Found by its localization key, so the check does not depend on the translated wording.
    auto locales =
        window->GetGameObject()->GetComponentsInChildren<Core::Localization::LocalizationModule>(true);
    auto description = std::find_if(locales.begin(), locales.end(), [](const auto& l) {
        return l->Key() == SprintsTemplates::WelcomeTextKey;
    });
    ASSERT_NE(description, locales.end());
    ASSERT_EQ((*description)->Parameters().size(), 1u);
    EXPECT_EQ((*description)->Parameters()[0], Core::Interface::Localization::LocalizationParameter(400));

    // The result tells whether a tooltip was opened: true here, false in the second half, where
    // place 3 has no reward.
    auto info = window->OnInfoClickAsync();
    ASSERT_TRUE(Finish(info));
    EXPECT_TRUE(info.Result());
    ASSERT_NE(tooltips->Current(), nullptr);
    EXPECT_EQ(tooltips->Current()->Parameters().Position, Core::UI::TooltipPosition::Below);
    ASSERT_EQ(tooltips->Current()->Injections().size(), 1u);
    auto places = std::dynamic_pointer_cast<SprintsWelcomeTooltipContentInjection>(
        tooltips->Current()->Injections()[0]);
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->InstanceID(), "SprintsWelcomeTooltip");
    // One pack in each of the three lists is what makes the spawned tooltip come to three elements
    // further down.
    for (const auto* list : {&places->Packs01(), &places->Packs02(), &places->Packs03()}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(std::dynamic_pointer_cast<const Core::Items::ConsumablePack>((*list)[0])->Amount(), 3);
    }
    ASSERT_TRUE(loop.StepUntil([&] { return Shown<SprintsWelcomeTooltipContent>() != nullptr; }));
    // The count and the texts are polled together, since the content may be visible before its
    // elements are filled. The count comes first because all_of also holds for an empty list.
    EXPECT_TRUE(loop.StepUntil([&] {
        auto elements = Shown<SprintsWelcomeTooltipContent>()
                            ->GetGameObject()
                            ->GetComponentsInChildren<SprintsRewardItemView>();
        return elements.size() == 3u && std::all_of(elements.begin(), elements.end(),
                                                    [](auto& e) { return e->Count()->GetText() == "3"; });
    })) << "three rows of one element";
    // The first window and its tooltip must both be gone before the next introduction, or Shown
    // and Current() could still return the old ones.
    window->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([&] { return Shown<SprintsWelcomeWindow>() == nullptr; }));

    ASSERT_TRUE(loop.StepUntil([&] { return tooltips->Current() == nullptr; })) << "closed with its window";
    auto poor = Introduce(Make(Config(400, 2)));
    ASSERT_NE(poor, nullptr);
    auto none = poor->OnInfoClickAsync();
    ASSERT_TRUE(Finish(none));
    EXPECT_FALSE(none.Result());
    EXPECT_EQ(log.Count("no reward for place 3"), 1);
    // There is no condition to wait for when nothing should appear, so a few frames give a late
    // tooltip the chance to show.
    loop.StepFrames(3);
    EXPECT_EQ(tooltips->Current(), nullptr);
}

// Only the start button starts the race; the cross, the veil and the back key close the window
// and leave the run waiting, introduced.
TEST_F(SprintsRewardViewsTest, OnlyTheStartButtonStartsTheRace) {
    // The lambdas capture nothing and so convert to plain function pointers. The test object is
    // passed along because the back key is pressed on the fixture, not on the window.
    struct Case {
        const char* name;
        void (*close)(SprintsRewardViewsTest&, SprintsWelcomeWindow&);
        TournamentStatus status;
    };
    const Case cases[] = {
        {"start", [](SprintsRewardViewsTest&, SprintsWelcomeWindow& w) { w.OnStartClick(); },
         TournamentStatus::Active},
        {"cross", [](SprintsRewardViewsTest&, SprintsWelcomeWindow& w) { w.OnCloseClick(); },
         TournamentStatus::Unknown},
        {"veil", [](SprintsRewardViewsTest&, SprintsWelcomeWindow& w) { w.OnVeilClick(); },
         TournamentStatus::Unknown},
        {"back", [](SprintsRewardViewsTest& t, SprintsWelcomeWindow&) { t.PressBack(); },
         TournamentStatus::Unknown},
    };
    // Each case gets its own model, since an introduced or started run would carry over into the
    // next case.
    for (const auto& c : cases) {
        auto model = Make(Config());
        auto window = Introduce(model);
        ASSERT_NE(window, nullptr) << c.name;
        c.close(*this, *window);
        ASSERT_TRUE(loop.StepUntil([&] { return Shown<SprintsWelcomeWindow>() == nullptr; })) << c.name;
        // The status is read two frames after the window has gone, so a start that follows the
        // closing still has time to reach the model.
        loop.StepFrames(2);
        EXPECT_EQ(model->Status(), c.status) << c.name;
        EXPECT_TRUE(model->Race()->IsIntroduced()) << c.name;
        // Ended here so that a finished case does not run on beside the next; the fixture's
        // destructor skips models already disposed.
        model->Dispose().Forget();
        loop.StepFrames(2);
    }
}

// A chest keeps its place's reward and lists a new list of its packs below itself, under the
// welcome tooltip's id.
TEST_F(SprintsRewardViewsTest, AChestTapListsItsPacksBelowIt) {
    // Put together in code on a bare UI object, with null as its first view, so the tap has to
    // work without that view.
    auto object = Engine::Scene::GameObject::CreateUI("Chest", canvas->GetGameObject());
    auto chest = object->AddComponent<SprintsRewardView>();
    chest->SetViews(nullptr, object->GetTransform(), SprintsTemplates::TooltipAddress);
    container->Inject(chest);
    chest->OnClick();
    EXPECT_EQ(tooltips->Current(), nullptr) << "no reward, no tooltip";
    // The "__type" value picks the pack class, which relies on the item and reward types
    // registered by the fixture. The two references are the ids of Coins and Slowdown.
    auto reward = Core::Json::Json::Deserialize<std::shared_ptr<Core::Rewards::Reward>>(
        R"({"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":3}}},
                       {"Item":{"Pack":{"__type":"UnlimitedPack","Reference":"95f0f35d3b7f24ab4aa9a4e436d94bfd","Period":3600}}}]})");
    chest->Initialize(reward);
    chest->OnClick();
    ASSERT_NE(tooltips->Current(), nullptr);
    EXPECT_EQ(tooltips->Current()->Parameters().Position, Core::UI::TooltipPosition::Below);
    auto packs =
        std::dynamic_pointer_cast<SprintsTooltipContentInjection>(tooltips->Current()->Injections()[0]);
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->InstanceID(), "SprintsWelcomeTooltip");
    ASSERT_EQ(packs->Packs().size(), 2u);
    // Index 1 is the second JSON entry, so this also checks that the packs keep their order.
    EXPECT_EQ(packs->Packs()[1]->Reference(), Slowdown);
    // The controller holds the tooltip right after the tap, while its content and the two elements
    // may take more frames.
    EXPECT_TRUE(loop.StepUntil([&] {
        auto content = Shown<SprintsTooltipContent>();
        return content &&
               content->GetGameObject()->GetComponentsInChildren<SprintsRewardItemView>().size() == 2u;
    }));
}

}  // namespace
}  // namespace SprintsUITesting
