/*
 * Checks when the level clock lets time pass and when it holds still. The fixture has the scene's
 * container build the real clock and a Recorder, and the tests then act on the clock through
 * dispatched events and direct Advance, Tick and SetPause calls. Ticks the clock lets through land
 * in a vector, while the END_GAME and PAUSED events it causes are counted by the Recorder. Time
 * moves only by the amounts the tests pass in, so the results do not depend on real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Windows/WindowEvent.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Manager/QuillonTimeManager.h"
#include "Game/Quillon/Tests/LevelFixtures.h"

namespace {

using namespace Game::Quillon;
using Core::UI::WindowEvent;

// Windows in these tests share this type and name, so only the model instance tells one from
// another.
class TestWindowModel final : public Core::UI::WindowModel {
public:
    TestWindowModel() : WindowModel("Test/Window") {}
};

class Recorder final : public Core::Events::HandlesEvents<Recorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        t.On(CoreGameplayEvent::END_GAME, &Recorder::OnEnd).On(CoreGameplayEvent::PAUSED, &Recorder::OnPause);
    }
    void Inject(Engine::Container::Injector&) {}
    void OnEnd() { ++ends; }
    void OnPause() { ++pauses; }
    int ends = 0;
    int pauses = 0;
};

struct ClockFixture : ::testing::Test {
    // The default argument lets TEST_F build the fixture without arguments, while a derived
    // fixture can pass another level time. The event layer and the context are in place before the
    // container builds the clock and the recorder.
    explicit ClockFixture(int levelTime = 30) : scene(MakeLevel(levelTime)) {
        dispatcher = Core::Events::AttachEventLayer(*scene.container);
        scene.container->Bind<QuillonGameContext>().FromInstance(scene.context);
        scene.context->Prepare(1);
        clock = scene.container->Instantiate<QuillonTimeManager>();
        clock->OnGameTick().Add([this](float dt) { ticks.push_back(dt); });
        recorder = scene.container->Instantiate<Recorder>();
    }
    // Runs before the members are destroyed, so the clock, the tick list and the recorder still
    // exist during the teardown.
    ~ClockFixture() override { scene.container->Teardown(); }

    static std::shared_ptr<LevelData> MakeLevel(int levelTime) {
        auto level = Testing::RectangleLevel(0, 0, 1, 1);
        level->LevelTime = levelTime;
        return level;
    }
    void Send(const char* type) { dispatcher->Dispatch(CoreGameplayEvent(type)); }
    void Window(const char* phase, const std::shared_ptr<TestWindowModel>& model) {
        dispatcher->Dispatch(WindowEvent(phase, typeid(TestWindowModel), model));
    }
    // Asking is not free: when the clock runs, the call uses up a quarter of a second of level
    // time. It compares tick counts, not lengths, so a tick of length zero would count as running
    // too.
    bool Runs() {
        const std::size_t before = ticks.size();
        clock->Advance(0.25f);
        return ticks.size() > before;
    }

    Testing::LevelScene scene;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<QuillonTimeManager> clock;
    std::vector<float> ticks;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(ClockFixture, StandsStillUntilTheStartAndTimesOutAtTheLevelTime) {
    EXPECT_FALSE(Runs());
    EXPECT_FLOAT_EQ(scene.context->TimePassed(), -0.99f);
    Send(CoreGameplayEvent::START_GAME);
    // Twenty-nine seconds leave the level running; the thirtieth, sent on its own below, ends it
    // and stops the clock.
    for (int second = 1; second < 30; ++second) clock->Advance(1.f);
    EXPECT_EQ(recorder->ends, 0) << scene.context->TimePassed();
    clock->Advance(1.f);
    EXPECT_EQ(recorder->ends, 1);
    EXPECT_FALSE(clock->IsStarted());
    EXPECT_FALSE(Runs());

    // A revive gives ten seconds back; the continue restarts with a tick of no length.
    Send(CoreGameplayEvent::REVIVE);
    // Emptied so that the comparison below sees only the tick caused by the continue.
    ticks.clear();
    Send(CoreGameplayEvent::CONTINUE_GAME);
    EXPECT_EQ(ticks, std::vector<float>{0.f});
    // Nine of the ten seconds given back pass without a second end; the tenth brings it.
    for (int second = 1; second < 10; ++second) clock->Advance(1.f);
    EXPECT_EQ(recorder->ends, 1);
    clock->Advance(1.f);
    EXPECT_EQ(recorder->ends, 2);
}

TEST_F(ClockFixture, AWindowOpenedTwiceNeedsTwoHides) {
    Send(CoreGameplayEvent::START_GAME);
    auto model = std::make_shared<TestWindowModel>();
    Window(WindowEvent::SHOW_PREPARATION, model);
    Window(WindowEvent::SHOW_PREPARATION, model);
    EXPECT_EQ(recorder->pauses, 2);
    EXPECT_FALSE(Runs());
    Window(WindowEvent::HIDE_COMPLETION, model);
    EXPECT_FALSE(Runs());
    // Same type but another instance: its hide must not count towards the two that the shown model
    // still owes.
    Window(WindowEvent::HIDE_COMPLETION, std::make_shared<TestWindowModel>());
    EXPECT_FALSE(Runs());
    Window(WindowEvent::HIDE_COMPLETION, model);
    EXPECT_TRUE(Runs());
}

TEST_F(ClockFixture, AWindowWhoseHideEndsWithoutItsEventStillReleasesTheClock) {
    Send(CoreGameplayEvent::START_GAME);
    auto destroyed = std::make_shared<TestWindowModel>();
    auto cancelled = std::make_shared<TestWindowModel>();
    Window(WindowEvent::SHOW_PREPARATION, destroyed);
    Window(WindowEvent::SHOW_PREPARATION, cancelled);
    // No HIDE_COMPLETION is sent for either window here. The first goes by being destroyed, and
    // the clock still stands because the second holds it.
    destroyed->Destroy();
    clock->Tick();
    EXPECT_FALSE(Runs());
    // A hide that ends in an exception counts as ended too, otherwise the level would stay frozen
    // behind a window that is gone.
    cancelled->HideCompletionSource->TrySetException(
        std::make_exception_ptr(std::runtime_error("view gone")));
    clock->Tick();
    EXPECT_TRUE(Runs());
}

TEST_F(ClockFixture, ACountdownHoldHoldsTheClockWhateverTheWindows) {
    Send(CoreGameplayEvent::START_GAME);
    clock->SetPause(true);
    EXPECT_FALSE(Runs());
    auto model = std::make_shared<TestWindowModel>();
    Window(WindowEvent::SHOW_PREPARATION, model);
    // The countdown's hold and the window's hold are separate: lifting the first leaves the clock
    // still until the window is hidden as well.
    clock->SetPause(false);
    EXPECT_FALSE(Runs());
    Window(WindowEvent::HIDE_COMPLETION, model);
    EXPECT_TRUE(Runs());
}

// A level time of zero means no limit: 100 advances of 10 seconds make 1000 seconds without an
// END_GAME.
struct UntimedClock : ClockFixture {
    UntimedClock() : ClockFixture(0) {}
};

TEST_F(UntimedClock, NeverTimesOut) {
    Send(CoreGameplayEvent::START_GAME);
    for (int i = 0; i < 100; ++i) clock->Advance(10.f);
    EXPECT_EQ(recorder->ends, 0);
}

}  // namespace
