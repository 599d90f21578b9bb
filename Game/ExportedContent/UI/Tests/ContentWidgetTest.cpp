/*
 * Drives a content widget from a real button click down to its model and checks what the widget
 * leaves behind in the anchor registry. The fixture builds the object tree and binds the click.
 * Initialize then hands over a widget model, from which the anchor takes its id and the click
 * finds the content model. Scene and anchor registry are static state shared by the tests, so the
 * fixture clears both around each one. Several cases are about ownership: the widget model holds
 * its content model weakly, and a click may destroy the widget that is handling it.
 */
#include "Game/ExportedContent/UI/ContentWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Core/UI/Base/Timer.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Game/ExportedContent/IContentWidgetHandler.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"

namespace {

using Core::UI::AnchorManager;
using Engine::Scene::GameObject;
using Game::ExportedContent::ContentRecord;
using Game::ExportedContent::ContentWidget;
using Game::ExportedContent::ContentWidgetModel;
using Game::ExportedContent::Testing::MakeCampaign;
using Game::ExportedContent::Testing::TestConfig;
using Game::ExportedContent::Testing::TestModel;

// A model that takes taps on its widget.
class TappedModel final : public TestModel, public Game::ExportedContent::IContentWidgetHandler {
public:
    using TestModel::TestModel;
    int clicks = 0;
    // Runs inside Click, so a test can destroy the widget or drop the model in the middle of the
    // call.
    std::function<void()> onClick;
    void Click() override {
        ++clicks;
        if (onClick) onClick();
    }
};

// A widget whose Check the test decides.
class CheckedWidget final : public ContentWidget {
public:
    bool allow = true;
    // Counts refused taps too, which shows that a click reached the widget even when the model saw
    // nothing.
    int checks = 0;

protected:
    bool Check() override {
        ++checks;
        return allow;
    }
};

// Campaign and record get the same id; it comes back as the widget model's InstanceID and, after
// Initialize, as the anchor's id.
template <class TModel>
std::shared_ptr<TModel> Make(const std::string& id) {
    return std::make_shared<TModel>(MakeCampaign(id), std::make_shared<TestConfig>(),
                                    std::make_shared<ContentRecord>(id));
}

// Key, root and order are fixed values that the first test reads back. The result holds the model
// only weakly, so the caller has to keep the model for as long as taps should reach it.
std::shared_ptr<ContentWidgetModel> WidgetModel(const std::shared_ptr<TestModel>& model) {
    return std::make_shared<ContentWidgetModel>(model, Core::Common::AssetKey("widget-guid"), "widgets", 7);
}

class ContentWidgetTest : public ::testing::Test {
protected:
    // Clears before the test as well as after it, so that a test does not depend on what ran
    // earlier in the process.
    ContentWidgetTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        AnchorManager::ClearAll();
    }
    ~ContentWidgetTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        AnchorManager::ClearAll();
    }

    // The widget's tree as a template builds it: the module with its button, an anchor and a
    // countdown label below it.
    struct Built {
        std::shared_ptr<GameObject> object;
        std::shared_ptr<CheckedWidget> widget;
        std::shared_ptr<Engine::UI::Button> button;
        std::shared_ptr<Core::UI::Anchor> anchor;
    };
    // The widget keeps the anchor and the timer weakly, so the tree has to own them. Initialize
    // belongs after Build, because OnInitialize looks up the anchor set here.
    static Built Build() {
        Built built;
        built.object = GameObject::CreateUI("ContentWidget");
        built.widget = built.object->AddComponent<CheckedWidget>();
        built.button = built.object->AddComponent<Engine::UI::Button>();
        built.anchor = GameObject::CreateUI("Anchor", built.object)->AddComponent<Core::UI::Anchor>();
        auto timer = GameObject::CreateUI("Timer", built.object)->AddComponent<Core::UI::Timer>();
        built.widget->SetAnchor(built.anchor);
        built.widget->SetTimer(timer);
        // The listener captures a weak pointer, so the binding adds no owner to the widget; the
        // last test relies on that.
        ContentWidget::BindClick(built.button, built.widget);
        return built;
    }
    // A void function because a failing ASSERT_TRUE returns without a value; it ends this helper
    // and not the calling test. The task must be complete on return, as nothing here runs the loop
    // to finish it.
    static void Initialize(const std::shared_ptr<ContentWidget>& widget,
                           const std::shared_ptr<ContentWidgetModel>& model) {
        auto task = widget->Initialize(model);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so both clean-ups run while the loop exists.
    Engine::Runtime::TestLoop loop;
};

TEST_F(ContentWidgetTest, TheAnchorTakesTheCampaignIdOfEachModelItShows) {
    auto first = Make<TestModel>("spring_offer");
    auto widgetModel = WidgetModel(first);
    EXPECT_EQ(widgetModel->InstanceID(), "spring_offer");
    EXPECT_EQ(widgetModel->Key().RuntimeKey(), "widget-guid");
    EXPECT_EQ(widgetModel->RootID(), "widgets");
    EXPECT_EQ(widgetModel->Order(), 7);
    EXPECT_EQ(widgetModel->ContentModel(), first);

    auto built = Build();
    Initialize(built.widget, widgetModel);
    EXPECT_EQ(built.anchor->ModifiedId(), "spring_offer");
    EXPECT_EQ(AnchorManager::GetAnchor("spring_offer", 1), built.anchor->GetTransform());

    // A pooled widget shown again for another campaign moves its anchor.
    auto second = Make<TestModel>("summer_offer");
    // `second` stays in a local while the temporary widget model is handed over, since that model
    // would not keep it alive.
    Initialize(built.widget, WidgetModel(second));
    EXPECT_FALSE(AnchorManager::Contains("spring_offer"));
    EXPECT_EQ(AnchorManager::GetAnchor("summer_offer", 1), built.anchor->GetTransform());

    // Gone with the widget's object.
    Engine::Scene::DestroyImmediate(built.object);
    EXPECT_FALSE(AnchorManager::Contains("summer_offer"));
}

struct ClickCase {
    const char* name;
    bool handles;  // the model implements the tap contract
    bool allow;    // the widget's Check
    // Expected calls of Click on the TappedModel, whether or not the widget shows that model.
    int clicks;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ContentWidgetClickTest : public ContentWidgetTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ContentWidgetClickTest, ATapReachesAModelThatHandlesItWhenCheckAllows) {
    const auto& c = GetParam();
    auto tapped = Make<TappedModel>("offer");
    // Without a handler the widget shows a plain TestModel of the same id, and the click has to
    // end quietly at the failed cast to the handler interface.
    std::shared_ptr<TestModel> model = c.handles ? tapped : Make<TestModel>("offer");
    auto built = Build();
    built.widget->allow = c.allow;
    Initialize(built.widget, WidgetModel(model));

    built.button->OnClick().Invoke();
    // Check is asked once in every case because OnClick calls it before it looks at the model:
    // CheckRefusing gives 1 check and 0 clicks.
    EXPECT_EQ(built.widget->checks, 1);
    EXPECT_EQ(tapped->clicks, c.clicks);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ContentWidgetClickTest,
                         ::testing::Values(ClickCase{"AHandlerIsCalled", true, true, 1},
                                           ClickCase{"AModelWithoutHandlerIsLeftAlone", false, true, 0},
                                           ClickCase{"CheckRefusing", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The instance id is a string copied when the widget model is made, so the anchor still gets
// "offer" after the model has gone, while ContentModel yields null and the tap ends after Check.
TEST_F(ContentWidgetTest, AWidgetOutlivingItsModelKeepsItsAnchorAndIgnoresTaps) {
    auto model = Make<TappedModel>("offer");
    std::weak_ptr<TappedModel> watch = model;
    auto widgetModel = WidgetModel(model);
    model.reset();
    EXPECT_TRUE(watch.expired()) << "the widget model must not keep its model";
    EXPECT_EQ(widgetModel->ContentModel(), nullptr);

    auto built = Build();
    Initialize(built.widget, widgetModel);
    EXPECT_EQ(built.anchor->ModifiedId(), "offer");
    built.button->OnClick().Invoke();
    EXPECT_EQ(built.widget->checks, 1);

    // A click that arrives without any initialisation finds no injection either.
    auto bare = Build();
    bare.button->OnClick().Invoke();
    EXPECT_EQ(bare.widget->checks, 1);
}

TEST_F(ContentWidgetTest, AClickHandlerMayDestroyTheWidgetAndDropTheLastOwnerOfEither) {
    auto model = Make<TappedModel>("offer");
    std::weak_ptr<TappedModel> modelWatch = model;
    auto built = Build();
    Initialize(built.widget, WidgetModel(model));
    std::weak_ptr<CheckedWidget> widgetWatch = built.widget;
    auto button = built.button;
    // The scene and the model are the widget object's only owners; the test's handle is the
    // model's.
    model->onClick = [&model, object = built.object, watch = widgetWatch]() mutable {
        // Destroying the object and dropping the captured handle leaves the widget to the `self`
        // that OnClick took on entry; without it the rest of OnClick would run on a freed widget.
        Engine::Scene::DestroyImmediate(object);
        object.reset();
        EXPECT_FALSE(watch.expired()) << "the click's own call keeps the widget";
        // `model` is captured by reference, so this drops the test's own handle. The handler
        // pointer in OnClick then keeps the model, and with it this very callback, until Click
        // returns.
        model.reset();
    };
    built = {};

    button->OnClick().Invoke();
    EXPECT_TRUE(modelWatch.expired());
    EXPECT_FALSE(AnchorManager::Contains("offer"));
    // The test's last handle on the destroyed tree goes before the widget is checked.
    button.reset();
    EXPECT_TRUE(widgetWatch.expired());
}

}  // namespace
