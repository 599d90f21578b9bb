/*
 * Exercises the pack views end to end: a pack goes in through Initialize or UpdateCount, and the
 * checks read back the label, image, anchor, state or running count. Tests that need a canvas and
 * injected objects use PackViewTest, which builds a view from a registered template; the override
 * and sprite tests work on bare UI objects. Value-parameterized suites cover the choices made from
 * data, namely which override applies and which notice key is picked. Tasks returned by Initialize
 * are run with Finish before their results are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/ItemAsset.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UI/ItemWidgetWithNotice.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/Items/UI/PackView.h"
#include "Core/Items/UI/SingleConsumablePackView.h"
#include "Core/Items/UI/UpdatableConsumablePackView.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ItemsUITesting.h"

namespace {

using namespace ItemsUITesting;
using Core::Common::TemplateReference;
using Core::Items::UI::PackViewOverride;

class PackViewTest : public ::testing::Test, public ItemsFixture {
protected:
    // Registration has to come before Make, which looks templates up by address. GoogleTest builds
    // a new fixture object for each test, so this runs every time.
    PackViewTest() { Core::Items::UI::ItemsUITemplates::Register(); }

    template <class T>
    std::shared_ptr<T> Make(const char* address) {
        // The tree is injected before the component is handed out, so a test never holds a view
        // that is still waiting for injection.
        auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(address, canvas->GetGameObject());
        InjectTree(root);
        return root->GetComponent<T>();
    }
};

struct OverrideCase {
    const char* name;
    std::vector<PackViewOverride> overrides;
    const char* chosen;
};

// Needs neither canvas nor injection, so it derives from TestWithParam alone and not from
// PackViewTest.
class PackListOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(PackListOverrideTest, TheFirstOverrideOfTheItemDecides) {
    auto list = Engine::Scene::GameObject::CreateUI("List")->AddComponent<Core::Items::UI::PackListView>();
    // The default is set in every case, so a result of "Default" means that no override supplied a
    // view.
    list->SetElement(TemplateReference("Default"));
    list->SetOverrides(GetParam().overrides);
    EXPECT_EQ(list->GetAssetReference(std::make_shared<Core::Items::ConsumablePack>(Coins, 1)).AssetGUID(),
              GetParam().chosen);
}

// The pack under test is always Coins. In TwoForTheItem the Lives entry is passed over and "First"
// is returned although "Second" matches too. In WithoutAView the first Coins entry has no view,
// yet it still ends the search: the result is "Default", not "Second".
INSTANTIATE_TEST_SUITE_P(
    Overrides, PackListOverrideTest,
    ::testing::Values(OverrideCase{"None", {}, "Default"},
                      OverrideCase{"OtherItem", {{Lives, TemplateReference("LivesView")}}, "Default"},
                      OverrideCase{"TwoForTheItem",
                                   {{Lives, TemplateReference("LivesView")},
                                    {Coins, TemplateReference("First")},
                                    {Coins, TemplateReference("Second")}},
                                   "First"},
                      OverrideCase{"WithoutAView",
                                   {{Coins, TemplateReference()}, {Coins, TemplateReference("Second")}},
                                   "Default"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackViewTest, APackViewShowsItsKindAndItsFormattedAmount) {
    auto view = Make<Core::Items::UI::PackView>(Core::Items::UI::ItemsUITemplates::PackView);
    auto container = view->GetGameObject()->AddComponent<Core::UI::StateViewContainer>();
    // The state container is added by hand, while the image and label passed along are the ones
    // the view already has.
    view->SetViews(container, view->Image(), view->Label());
    ASSERT_TRUE(Finish(view->Initialize(
        std::any(PackPtr(std::make_shared<Core::Items::ConsumablePack>(Coins, 12500))), {})));
    // The state is named after the pack's class, and the label groups thousands, so 12500 reads as
    // "12 500".
    EXPECT_EQ(container->State(), "ConsumablePack");
    EXPECT_EQ(view->Label()->GetText(), "12 500");
    // The same view is initialized again with another kind of pack, which proves that a reused
    // view leaves its earlier state.
    ASSERT_TRUE(Finish(
        view->Initialize(std::any(PackPtr(std::make_shared<Core::Items::UnlimitedPack>(Lives, 600))), {})));
    EXPECT_EQ(container->State(), "UnlimitedPack");
}

TEST_F(PackViewTest, ASinglePackViewAnchorsItsPackAndShowsItsAmount) {
    auto view = Make<Core::Items::UI::SingleConsumablePackView>(
        Core::Items::UI::ItemsUITemplates::SingleConsumablePackView);
    // Two packs go in and only the first is shown: both the anchor id and the amount of 900 come
    // from the coins.
    ASSERT_TRUE(Finish(view->Initialize(std::vector<PackPtr>{CoinsPack(900), LivesPack(1)})));
    EXPECT_EQ(view->PackAnchor()->Id(), "pack_" + Coins.AssetGUID());
    // The anchor must resolve to the transform of the image, not to that of the view's root.
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor("pack_" + Coins.AssetGUID(), 2),
              view->Image()->GetTransform());
    EXPECT_EQ(view->Label()->GetText(), "900");
    // Without a pack nothing changes.
    ASSERT_TRUE(Finish(view->Initialize(std::vector<PackPtr>{})));
    EXPECT_EQ(view->Label()->GetText(), "900");
}

// An item without a picture leaves the placeholder drawn and the image clear.
TEST_F(PackViewTest, APackViewKeepsItsPlaceholderWhileTheItemHasNoPicture) {
    auto view = Make<Core::Items::UI::SingleConsumablePackView>(
        Core::Items::UI::ItemsUITemplates::SingleConsumablePackView);
    auto placeholder = Engine::Scene::GameObject::CreateUI("Flat", view->GetGameObject());
    view->SetPlaceholder(placeholder);
    // The image starts with alpha 0, so finding 0 at the end shows that Initialize did not reveal
    // an image that has no picture. The amount is still written.
    view->Image()->SetColor(Engine::Scene::Color{1.f, 1.f, 1.f, 0.f});
    ASSERT_TRUE(Finish(view->Initialize(CoinsPack(5))));
    EXPECT_EQ(view->Label()->GetText(), "5");
    EXPECT_TRUE(placeholder->ActiveSelf());
    EXPECT_FLOAT_EQ(view->Image()->GetColor().a, 0.f);
}

TEST_F(PackViewTest, AnUpdatablePackViewCountsAPositiveAmountAndWritesAnyOther) {
    auto view = Make<Core::Items::UI::UpdatableConsumablePackView>(
        Core::Items::UI::ItemsUITemplates::UpdatableConsumablePackView);
    auto burst = view->GetGameObject()->GetComponentInChildren<Core::UI::BurstAnimator>();
    ASSERT_TRUE(Finish(view->Initialize(CoinsPack(40))));
    // Initialize updates the count in instant mode, so 40 is current without a single step of the
    // loop.
    EXPECT_EQ(burst->Current(), 40) << "shown at once";
    view->UpdateCount(CoinsPack(60), false);
    // Without the instant flag the number runs from 40 to 60 over time. Time remaining right after
    // the call shows that it did not jump; the next check allows up to 120 steps to arrive.
    EXPECT_GT(burst->Remains(), 0.4f);
    EXPECT_TRUE(loop.StepUntil([&] { return burst->Current() == 60; }, 120));

    // Zero is not counted to: the animator is bypassed and the label is written directly.
    view->UpdateCount(CoinsPack(0), false);
    EXPECT_EQ(view->Label()->GetText(), "0");
    // A PermanentPack is neither consumable nor transient, so its amount stays 0 and it takes the
    // same direct path; the instant flag plays no part there.
    view->UpdateCount(std::make_shared<Core::Items::PermanentPack>(Coins), true);
    EXPECT_EQ(view->Label()->GetText(), "") << "a pack that is not counted";
}

TEST(PackSpriteTest, ASpriteScaleOfZeroKeepsTheImagesScale) {
    auto image = Engine::Scene::GameObject::CreateUI("Icon")->AddComponent<Engine::UI::Image>();
    image->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.f});
    auto item = std::make_shared<Core::Items::ItemAsset>(Coins.AssetGUID(), "coins");
    // The third argument is the scale under test: 0 for "flat" and 2 for "big". Neither entry
    // needs a picture.
    item->Sprites().emplace_back("flat", nullptr, 0.f, false);
    item->Sprites().emplace_back("big", nullptr, 2.f, false);
    Core::Items::UI::PackSprite::Apply(image, item, "flat");
    EXPECT_EQ(image->GetTransform()->LocalScale(), (Engine::Scene::Vec3{0.5f, 0.5f, 1.f}));
    // The scale replaces the current one and does not multiply it: from 0.5 the result is 2, not
    // 1. Depth stays 1.
    Core::Items::UI::PackSprite::Apply(image, item, "big");
    EXPECT_EQ(image->GetTransform()->LocalScale(), (Engine::Scene::Vec3{2.f, 2.f, 1.f}));
}

struct NoticeCase {
    const char* name;
    int held;
    const char* emptyText;
    const char* key;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from PackViewTest.
class NoticeKeyTest : public PackViewTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeKeyTest, ChoosesTheTextByTheHeldAmount) {
    const auto& c = GetParam();
    // With nothing held the grant is skipped, so the widget sees an item that was never given.
    if (c.held > 0) {
        ASSERT_TRUE(Grant(CoinsPack(c.held), nullptr));
    }
    auto object = Engine::Scene::GameObject::CreateUI("Counter", canvas->GetGameObject());
    auto widget = object->AddComponent<Core::Items::UI::ItemWidgetWithNotice>();
    widget->SetItem(Coins);
    widget->SetTexts("coins.notice", c.emptyText);
    InjectTree(object);
    EXPECT_EQ(widget->NoticeKey(), c.key);
}

// Holding 5 picks the normal notice and holding 0 picks the empty text. When no empty text is set,
// holding 0 falls back to the normal notice.
INSTANTIATE_TEST_SUITE_P(Keys, NoticeKeyTest,
                         ::testing::Values(NoticeCase{"Held", 5, "coins.empty", "coins.notice"},
                                           NoticeCase{"None", 0, "coins.empty", "coins.empty"},
                                           NoticeCase{"NoneWithoutEmptyText", 0, "", "coins.notice"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter's tap while a tutorial locks the UI shows the locker's notice and nothing of its own.
TEST_F(PackViewTest, ATapUnderTheTutorialLockShowsOnlyTheLockersNotice) {
    Core::UI::NoticeTemplates::Register();
    auto notices = container->Resolve<Core::UI::NoticeController>();
    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    auto object = Engine::Scene::GameObject::CreateUI("Counter", canvas->GetGameObject());
    auto widget = object->AddComponent<Core::Items::UI::ItemWidgetWithNotice>();
    widget->SetItem(Coins);
    widget->SetTexts("coins.notice", "coins.empty");
    InjectTree(object);
    // The cast yields null when there is no current notice or it is of another model, and the key
    // is then empty, so a check fails without dereferencing null.
    auto shownKey = [&]() -> std::string {
        auto text = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current());
        return text ? text->Text().Key() : std::string();
    };

    locker->SetLock("tutorial.locked");
    widget->ShowNotice();
    EXPECT_EQ(shownKey(), "tutorial.locked");
    // Cleared between taps so that the next check reads the notice raised by the next tap and not
    // a leftover.
    notices->Clear();
    locker->AddLock("tutorial.finish_the_step");
    widget->ShowNotice();
    EXPECT_EQ(shownKey(), "tutorial.finish_the_step") << "the last lock reason wins";
    notices->Clear();

    // Both reasons have to go before the widget speaks for itself: the added one by its key, the
    // one from SetLock through Unlock. No coins were granted, so its own notice is the empty text.
    locker->RemoveLock("tutorial.finish_the_step");
    locker->Unlock();
    widget->ShowNotice();
    EXPECT_EQ(shownKey(), "coins.empty");
}

}  // namespace
