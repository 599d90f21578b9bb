/*
 * Checks how GraphAnimationInjector reads the fields an animation declares in Describe. The suite
 * set-up registers good and faulty animation types once and keeps the errors logged meanwhile.
 * CreateSettings then turns the declared references into a list of objects with their flags, while
 * Setup fills view fields from a view context and reports a SetupResult through a callback. The
 * fake context lets a test decide which views exist and when a requested one arrives, so the
 * callback may fire inside Setup or later. No animation is played here.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"

namespace {

using namespace Game::CoreKernel::AnimationsGraph;
using Result = GraphAnimationInjector::SetupResult;

struct Piece : IGraphModel {
    explicit Piece(int id) : id(id) {}
    int ID() const override { return id; }
    int id;
};
// A second model type, whose view serves as the wrong type for a Piece. It is also registered as a
// module entry that is no animation.
struct Crate : IGraphModel {
    int ID() const override { return 99; }
};
class PieceView : public ObjectView<Piece> {};
class CrateView : public ObjectView<Crate> {};

class BaseAnim : public GraphAnim {
public:
    // Satisfies the interface only; the tests prepare animations and never call Play.
    Routines::StepRoutinePtr Play() override { return nullptr; }
    void CompleteImmediately() override {}
};

// A move of pieces: the main piece (its view created when missing), the others (nulls skipped),
// and a lock object named again with other flags.
struct MoveAnim final : BaseAnim {
    std::shared_ptr<Piece> Main;
    std::shared_ptr<PieceView> MainView;
    std::vector<std::shared_ptr<Piece>> Others;
    std::vector<std::shared_ptr<PieceView>> OthersViews;
    std::shared_ptr<int> Lock;
    std::shared_ptr<int> SameLock;
    // The order of these declarations is the order of the references in the settings. A View entry
    // names the field that holds its model, and a list of models is paired with a list of views.
    static void Describe(GraphAnimFields<MoveAnim>& f) {
        f.Ref("Main", &MoveAnim::Main,
              LayoutRef(LayoutRefFlags::AllowNull | LayoutRefFlags::AllowConcurrent, 0.2f))
            .View("MainView", &MoveAnim::MainView,
                  {"Main", LayoutInjectViewFlags::CreateAndDeactivateIfNotExist})
            .Ref("Others", &MoveAnim::Others, LayoutRef(LayoutRefFlags::AllowNull, 0.f))
            .View("OthersViews", &MoveAnim::OthersViews, {"Others", LayoutInjectViewFlags::AllowNull})
            .Ref("Lock", &MoveAnim::Lock,
                 LayoutRef(LayoutRefFlags::WaitForAnimationStart | LayoutRefFlags::AllowConcurrent, 0.1f))
            .Ref("SameLock", &MoveAnim::SameLock,
                 LayoutRef(LayoutRefFlags::AllowConcurrent | LayoutRefFlags::AllowNull, 0.4f));
    }
};

// One view field, declared with the flags under test.
template <int F>
struct OneView final : BaseAnim {
    // Each value of F makes a distinct type, so every flag combination can be registered, cached
    // and named in messages on its own.
    std::shared_ptr<Piece> Model;
    std::shared_ptr<PieceView> View;
    static void Describe(GraphAnimFields<OneView>& f) {
        // AllowNull on the reference covers only the object list. Whether Setup accepts a null
        // model is decided by the view's flags.
        f.Ref("Model", &OneView::Model, LayoutRef(LayoutRefFlags::AllowNull, 0.f))
            .View("View", &OneView::View, {"Model", static_cast<LayoutInjectViewFlags>(F)});
    }
};

struct TwoCreated final : BaseAnim {
    std::shared_ptr<Piece> A;
    std::shared_ptr<Piece> B;
    std::shared_ptr<PieceView> AView;
    std::shared_ptr<PieceView> BView;
    static void Describe(GraphAnimFields<TwoCreated>& f) {
        f.Ref("A", &TwoCreated::A).Ref("B", &TwoCreated::B);
        // No flags are given, and the defaults request creation of a missing view, which the
        // failure test relies on for both fields.
        f.View("AView", &TwoCreated::AView, {"A"}).View("BView", &TwoCreated::BView, {"B"});
    }
};

// Declarations that fail their checks.
struct EmptyName final : BaseAnim {
    std::shared_ptr<Piece> Model;
    std::shared_ptr<PieceView> View;
    static void Describe(GraphAnimFields<EmptyName>& f) {
        f.Ref("Model", &EmptyName::Model).View("View", &EmptyName::View, {""});
    }
};
struct NotAView final : BaseAnim {
    std::shared_ptr<Piece> Model;
    // Points to a model, not to an object view, so the field type itself is refused.
    std::shared_ptr<Piece> View;
    static void Describe(GraphAnimFields<NotAView>& f) {
        f.Ref("Model", &NotAView::Model).View("View", &NotAView::View, {"Model"});
    }
};
struct NoModel final : BaseAnim {
    std::shared_ptr<PieceView> View;
    // The view names a field that was never declared.
    static void Describe(GraphAnimFields<NoModel>& f) { f.View("View", &NoModel::View, {"Model"}); }
};
struct ViewsOfOne final : BaseAnim {
    std::shared_ptr<Piece> Model;
    // A list of views over a single model; ViewOfMany below is the reverse. Both must be lists or
    // neither.
    std::vector<std::shared_ptr<PieceView>> Views;
    static void Describe(GraphAnimFields<ViewsOfOne>& f) {
        f.Ref("Model", &ViewsOfOne::Model).View("Views", &ViewsOfOne::Views, {"Model"});
    }
};
struct ViewOfMany final : BaseAnim {
    std::vector<std::shared_ptr<Piece>> Models;
    std::shared_ptr<PieceView> View;
    static void Describe(GraphAnimFields<ViewOfMany>& f) {
        f.Ref("Models", &ViewOfMany::Models).View("View", &ViewOfMany::View, {"Models"});
    }
};
struct UnrefModel final : BaseAnim {
    std::shared_ptr<Piece> Model;
    std::shared_ptr<PieceView> View;
    static void Describe(GraphAnimFields<UnrefModel>& f) {
        // Plain makes the field known but gives it no LayoutRef, so the error differs from that of
        // a field not found.
        f.Plain("Model", &UnrefModel::Model).View("View", &UnrefModel::View, {"Model"});
    }
};

class FakeViewContext final : public IGraphViewContext {
public:
    // Setup has no business with these two members; a call to either would surface as an
    // exception.
    Engine::Tasks::RoutineRunner& LevelBehaviour() override { throw std::logic_error("unused"); }
    AnimationGraphController& Animations() override { throw std::logic_error("unused"); }
    std::shared_ptr<GraphObjectView> TryGetView(const std::shared_ptr<IGraphModel>& model) override {
        auto it = views.find(model.get());
        return it == views.end() ? nullptr : it->second;
    }
    Engine::Tasks::Task<std::shared_ptr<GraphObjectView>> CreateObjectView(
        const std::shared_ptr<IGraphModel>& model) override {
        // Creation is only recorded here. The unfinished task stays in pending under the model's
        // ID until a test completes it, so models used together need different IDs.
        created.push_back(model->ID());
        auto source = std::make_shared<Engine::Tasks::CompletionSource<std::shared_ptr<GraphObjectView>>>();
        pending[model->ID()] = source;
        return source->Task();
    }
    void RemoveView(const std::shared_ptr<IGraphModel>& model) override { removed.push_back(model->ID()); }

    std::shared_ptr<PieceView> MakeView() {
        return Engine::Scene::GameObject::Create("view")->AddComponent<PieceView>();
    }

    // Existing views are keyed by model address, whereas pending goes by ID. The raw pointers own
    // nothing; the test keeps the models alive.
    std::map<const IGraphModel*, std::shared_ptr<GraphObjectView>> views;
    std::map<int, std::shared_ptr<Engine::Tasks::CompletionSource<std::shared_ptr<GraphObjectView>>>> pending;
    std::vector<int> created;
    std::vector<int> removed;
};

// OneView casts these numbers straight to LayoutInjectViewFlags, so they have to match that enum's
// values.
constexpr int Create = 1, AllowNull = 2, Skip = 4, None = 0;

class GraphAnimationInjectorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Log::LogCapture capture;
        AnimationModule module;
        // The names given here, not the C++ type names, appear in messages: OneView<None> is
        // reported as RequiredView. Errors are logged in this order, which the first test compares
        // exactly.
        module.Add<GraphAnim>("GraphAnim")
            .Add<Crate>("Crate")
            .Add<MoveAnim>("MoveAnim")
            .Add<OneView<Create>>("CreateView")
            .Add<OneView<AllowNull>>("NullableView")
            .Add<OneView<Skip>>("SkippingView")
            .Add<OneView<None>>("RequiredView")
            .Add<TwoCreated>("TwoCreated")
            .Add<EmptyName>("EmptyName")
            .Add<NotAView>("NotAView")
            .Add<NoModel>("NoModel")
            .Add<ViewsOfOne>("ViewsOfOne")
            .Add<ViewOfMany>("ViewOfMany")
            .Add<UnrefModel>("UnrefModel");
        GraphAnimationInjector::InitializeAnimationCache(module);
        // The texts are copied because the capture ends with this function while the first test
        // needs them later; TearDownTestSuite frees the copy.
        cacheLog = new std::vector<std::string>(capture.Texts(Engine::Log::Level::Error));
    }
    static void TearDownTestSuite() { delete cacheLog; }
    ~GraphAnimationInjectorTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // For animations that settle inside Setup only. The callback refers to locals of this
    // function, so it must not fire after the return, and it has to fire exactly once.
    Result SetupNow(const std::shared_ptr<GraphAnim>& anim) {
        int calls = 0;
        Result result = Result::Failed;
        GraphAnimationInjector::Setup(anim, context, [&](Result r) {
            ++calls;
            result = r;
        });
        EXPECT_EQ(calls, 1);
        return result;
    }

    static inline std::vector<std::string>* cacheLog = nullptr;
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<FakeViewContext> context = std::make_shared<FakeViewContext>();
};

TEST_F(GraphAnimationInjectorTest, DeclarationsThatFailTheirChecksLeaveTheTypeOut) {
    EXPECT_EQ(
        *cacheLog,
        (std::vector<std::string>{
            "EmptyName.View has LayoutInjectViewAttribute attribute with invalid parameters",
            "Type Piece of NotAView.View isn't supported by the GraphAnimationInjector",
            "NoModel.Model isn't found!",
            "ViewsOfOne.Model isn't array!",
            "ViewOfMany.View isn't array!",
            "UnrefModel.Model must have LayoutRefAttribute if you want to use LayoutInjectViewAttribute for "
            "UnrefModel.View!",
        }));
    // Abstract types and types of no animation are not cached.
    EXPECT_FALSE(GraphAnimationInjector::IsCached(typeid(GraphAnim)));
    EXPECT_FALSE(GraphAnimationInjector::IsCached(typeid(Crate)));
    EXPECT_TRUE(GraphAnimationInjector::IsCached(typeid(MoveAnim)));
    try {
        // A faulty declaration does not stop registration; it shows up here, when an animation of
        // the type left out is used.
        GraphAnimationInjector::CreateSettings(std::make_shared<EmptyName>(), "n", {}, {});
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Type EmptyName isn't supported by the GraphAnimationInjector");
    }
}

TEST_F(GraphAnimationInjectorTest, SettingsReferenceEachObjectOnceWithMergedFlags) {
    auto anim = std::make_shared<MoveAnim>();
    auto a = std::make_shared<Piece>(1);
    auto b = std::make_shared<Piece>(2);
    // Main is null and allowed to be, the null in the list is skipped and the second a is a
    // duplicate. That leaves a, b and the lock: three references in order of first appearance.
    anim->Others = {a, nullptr, b, a};
    anim->Lock = std::make_shared<int>(0);
    anim->SameLock = anim->Lock;
    auto settings = GraphAnimationInjector::CreateSettings(anim, "move", {}, {});
    EXPECT_EQ(anim->Name, "move");
    const auto& refs = settings->GetReferences();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].first, a);
    EXPECT_EQ(refs[1].first, b);
    const auto& lock = refs[2].second;
    // Lock asks to wait for the start with a delay of 0.1, SameLock has no such flag and a delay
    // of 0.4. Their single entry drops the wait and carries 0.4, while concurrency, allowed by
    // both, stays.
    EXPECT_FALSE(lock.WaitForAnimationStart);
    EXPECT_TRUE(lock.AllowConcurrent);
    EXPECT_FLOAT_EQ(lock.Delay, 0.4f);

    // Lock is declared without AllowNull, so a null is an error that names the type and field.
    // SameLock still points to the object and does not make up for it.
    anim->Lock = nullptr;
    try {
        GraphAnimationInjector::CreateSettings(anim, "move", {}, {});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "MoveAnim.Lock must be not null!");
    }
    try {
        GraphAnimationInjector::CreateSettings(nullptr, "move", {}, {});
        FAIL();
    } catch (const Core::Common::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "anim");
    }
    // Negative delays are raised to zero.
    EXPECT_FLOAT_EQ(LayoutRef(-2.f).Delay, 0.f);
}

TEST_F(GraphAnimationInjectorTest, ExistingViewsAreInjectedAndMissingOnesFollowTheFlags) {
    auto piece = std::make_shared<Piece>(7);
    auto view = context->MakeView();
    context->views[piece.get()] = view;
    auto found = std::make_shared<OneView<None>>();
    found->Model = piece;
    EXPECT_EQ(SetupNow(found), Result::Success);
    EXPECT_EQ(found->View, view);
    // The animation refers to its context weakly, hence the lock() for the comparison.
    EXPECT_EQ(found->ViewManager.lock(), context);

    auto crate = Engine::Scene::GameObject::Create("crate")->AddComponent<CrateView>();
    context->views[piece.get()] = crate;
    // A view of the wrong type is reported as Failed through the callback, unlike a missing
    // required view, which throws.
    EXPECT_EQ(SetupNow(found), Result::Failed);
    context->views.clear();

    auto skipping = std::make_shared<OneView<Skip>>();
    // Skip covers both gaps: first the model is null, then the model is set but has no view.
    EXPECT_EQ(SetupNow(skipping), Result::Skipped);
    skipping->Model = piece;
    EXPECT_EQ(SetupNow(skipping), Result::Skipped);
    auto nullable = std::make_shared<OneView<AllowNull>>();
    nullable->Model = piece;
    EXPECT_EQ(SetupNow(nullable), Result::Success);
    EXPECT_EQ(nullable->View, nullptr);

    auto required = std::make_shared<OneView<None>>();
    try {
        // Here Setup throws and the callback must stay silent, so a caller gets either an
        // exception or a result, not both.
        GraphAnimationInjector::Setup(required, context, [](Result) { ADD_FAILURE(); });
        FAIL();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "RequiredView.Model must be not null!");
    }
    required->Model = piece;
    try {
        GraphAnimationInjector::Setup(required, context, [](Result) { ADD_FAILURE(); });
        FAIL();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(),
                     "Can't find view for RequiredView.Model [View] (model: 7)\nAdd LayoutInjectViewFlags."
                     "CreateIfNotExist flag if you want to auto-create view for this case.");
    }
    EXPECT_EQ(SetupNow(nullptr), Result::Failed);
    // The model still has no view, which would raise NullReferenceException; getting the argument
    // error instead shows that the callback is checked before views are looked up.
    EXPECT_THROW(GraphAnimationInjector::Setup(required, context, nullptr),
                 Core::Common::ArgumentNullException);
}

TEST_F(GraphAnimationInjectorTest, CreatedViewsArriveLaterAndAFailureRemovesTheRest) {
    auto main = std::make_shared<Piece>(1);
    auto anim = std::make_shared<MoveAnim>();
    anim->Main = main;
    anim->Lock = std::make_shared<int>(0);
    std::vector<Result> results;
    GraphAnimationInjector::Setup(anim, context, [&](Result r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());
    auto view = context->MakeView();
    // Completing the task resumes the injection inside this call, without a loop step. The view
    // comes out inactive because MainView asks for create and deactivate.
    context->pending[1]->TrySetResult(view);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_EQ(anim->MainView, view);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());

    // The first cannot be made: Failed, the second removed when it arrives, one report.
    results.clear();
    auto two = std::make_shared<TwoCreated>();
    two->A = std::make_shared<Piece>(10);
    two->B = std::make_shared<Piece>(11);
    GraphAnimationInjector::Setup(two, context, [&](Result r) { results.push_back(r); });
    // The failure is already certain, but nothing is reported while model 11 is still outstanding.
    // Its view could otherwise arrive after the report and be left with no one to remove it.
    context->pending[10]->TrySetResult(nullptr);
    EXPECT_TRUE(results.empty());
    context->pending[11]->TrySetResult(context->MakeView());
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
    EXPECT_EQ(context->removed, std::vector<int>{11});
    EXPECT_EQ(two->BView, nullptr);

    // A wrong view after a queued creation fails at once; the creation never starts.
    context->created.clear();
    results.clear();
    auto crate = Engine::Scene::GameObject::Create("crate")->AddComponent<CrateView>();
    // A again has no view and would need one created, while B now finds a crate view. Since
    // created stays empty, creations begin only after the fields have been looked through.
    context->views[two->B.get()] = crate;
    GraphAnimationInjector::Setup(two, context, [&](Result r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
    EXPECT_TRUE(context->created.empty());
}

}  // namespace
