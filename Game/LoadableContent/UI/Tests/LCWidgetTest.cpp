/*
 * Follows one widget from injection to tap: a model built on a test campaign is wrapped in an
 * LCWidgetModel, given to an LCWidget with an anchor and a button, and then clicked. The anchor
 * must take the campaign's id, and the click must travel through the widget to the model's
 * handler. Scene and anchor state is global, so the test clears it at both ends.
 */
#include "Game/LoadableContent/UI/LCWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/ExportedContent/IContentWidgetHandler.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"
#include "Game/LoadableContent/LCModel.h"

namespace {

using Core::UI::AnchorManager;
using Engine::Scene::GameObject;
using Game::LoadableContent::LCWidget;
using Game::LoadableContent::LCWidgetModel;

// Names the types that go with this config; only the record type is a stock one, matching the
// LCRecord the test passes in.
class TappedConfig final : public Game::LoadableContent::LCConfig {
public:
    std::string ProfileType() const override { return "TappedProfile"; }
    std::string RecordType() const override { return "LCRecord"; }
    std::string ModelType() const override { return "TappedModel"; }
};

// A loadable feature model that takes taps on its widget.
class TappedModel final : public Game::LoadableContent::LCModel<TappedConfig>,
                          public Game::ExportedContent::IContentWidgetHandler {
public:
    using LCModel::LCModel;
    // Counts the taps that arrive, so the test can tell one delivery from none or two.
    int clicks = 0;
    void Click() override { ++clicks; }
};

TEST(LCWidgetTest, ALoadableModelsWidgetAnchorsUnderItsCampaignAndPassesTaps) {
    Engine::Scene::SceneManager::Instance().Reset();
    AnchorManager::ClearAll();
    Engine::Runtime::TestLoop loop;
    auto model = std::make_shared<TappedModel>(Game::ExportedContent::Testing::MakeCampaign("lc_offer"),
                                               std::make_shared<TappedConfig>(),
                                               std::make_shared<Game::LoadableContent::LCRecord>("lc_offer"));
    auto injection = std::make_shared<LCWidgetModel>(model, Core::Common::AssetKey("widget"), "widgets", 3);

    auto object = GameObject::CreateUI("LCWidget");
    auto widget = object->AddComponent<LCWidget>();
    auto button = object->AddComponent<Engine::UI::Button>();
    auto anchor = GameObject::CreateUI("Anchor", object)->AddComponent<Core::UI::Anchor>();
    // The anchor and the click binding are set before Initialize, which supplies the model they
    // work with.
    widget->SetAnchor(anchor);
    LCWidget::BindClick(button, widget);
    // Initialize must finish within the call itself, as no frame is stepped here.
    ASSERT_TRUE(widget->Initialize(injection).IsCompletedSuccessfully());

    EXPECT_EQ(widget->Injection(), injection);
    // The id comes from the campaign, "lc_offer", and not from the root id "widgets".
    EXPECT_EQ(anchor->ModifiedId(), "lc_offer");
    button->OnClick().Invoke();
    EXPECT_EQ(model->clicks, 1);

    Engine::Scene::SceneManager::Instance().Reset();
    AnchorManager::ClearAll();
}

}  // namespace
