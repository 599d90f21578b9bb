/*
 * Checks how ProcessorFactory turns a BuilderModule into processors. Small builder classes are
 * added to a module, Initialize registers them, Create makes a processor for one mode, and Run
 * processes a piece to show which builders took part and under which animation names. The
 * factory's lists are static and last from test to test, so a test that uses them calls Initialize
 * first. Faults are read from the captured log: Initialize reports unsuitable classes, and Create
 * reports an install check that throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/CoreKernel/Processors/FeatureBuilder.h"
#include "Game/CoreKernel/Processors/ProcessorFactory.h"
#include "Game/CoreKernel/Processors/Tests/ProcessorTesting.h"

namespace {

using namespace ProcessorTesting;
using Engine::Log::Level;
using Game::CoreKernel::Processors::Mode;

// Serves as the data context given to Create. Gated's install check reads the flag there, so a
// change affects processors created afterwards.
struct Board final : IGraphDataContext {
    bool gatedAllowed = true;
};

// Journals its builder's name and the animation name its view half is given.
struct Mark final : DataProcess {
    void Process(ProcessingContext&) override { journal->push_back(name); }
    void Reverse(ProcessingContext&) override {}
    std::string name;
    std::shared_ptr<Journal> journal;
};

// Runs within the same Process call as the data half, so a mark in Gameplay gives two entries,
// such as "box" and "box as pop". The second argument is the name used when the process type has
// no naming function.
struct MarkView final : ViewProcessOf<Mark> {
    void ProcessView(GraphAnimationBuilder*, Mark* data) override {
        data->journal->push_back(data->name + " as " + GetAnimationName(nullptr, "default"));
    }
    void ReverseView(GraphAnimationBuilder*, Mark*) override {}
};

// Lives at file scope because the factory makes builders through their default constructors, which
// leaves a test no way to hand them a journal.
std::shared_ptr<Journal> Shared = std::make_shared<Journal>();

// Sits between a builder base and the concrete marks, so that main, post and auto builders fill a
// Mark in the same way.
template <class Base>
class Named : public Base {
public:
    explicit Named(std::string name) : _name(std::move(name)) {}

protected:
    // Called for each Build, even when a simulation builder returns the same process again, so it
    // sets both fields anew. The fills counter makes that reuse visible.
    void InitializeData(Mark& data) override {
        data.name = _name;
        data.journal = Shared;
        ++fills;
    }

public:
    int fills = 0;

private:
    std::string _name;
};

// Accepts whatever object it is offered, so the journal depends on registration alone.
class MainMark : public Named<FeatureProcessBuilder<Mark, MarkView>> {
public:
    using Named::Named;
    bool PrepareForBuild(const std::shared_ptr<ILevelObject>&) override { return true; }
};
// A post-process that said yes at each step would keep the run going until the processor's limit
// of 128 steps.
class PostMark : public Named<FeaturePostProcessBuilder<Mark, MarkView>> {
public:
    using Named::Named;
    // Once per run.
    bool PrepareForBuild(ProcessingContext& context) override { return context.Step == 0; }
};
// Can say yes without a step check, because an auto run builds it once.
class AutoMark : public Named<FeatureAutoProcessBuilder<Mark, MarkView>> {
public:
    using Named::Named;
    bool Required() override { return true; }
    bool PrepareForBuild(ProcessingContext&) override { return true; }
};

struct Box final : MainMark {
    Box() : MainMark("box") {}
    // Two different names show that the reverse flag gets through to the function.
    static std::string Name(const std::shared_ptr<ILevelObject>&, bool reverse) {
        return reverse ? "back" : "pop";
    }
};
struct Any final : MainMark {
    Any() : MainMark("any") {}
};
struct SimOnly final : MainMark {
    SimOnly() : MainMark("sim") {}
};
struct TwinA final : MainMark {
    TwinA() : MainMark("twinA") {}
};
struct TwinB final : MainMark {
    TwinB() : MainMark("twinB") {}
    static std::string Empty(const std::shared_ptr<ILevelObject>&, bool) { return ""; }
};
struct Gated final : PostMark {
    Gated() : PostMark("gated") {}
    // The cast is unchecked, so Create must be given a Board wherever this check is registered.
    static bool Allowed(const std::shared_ptr<IGraphDataContext>& context) {
        return std::static_pointer_cast<Board>(context)->gatedAllowed;
    }
    // Has the form of a valid check, so registration accepts it and the exception comes out when
    // Create calls it.
    static bool Throws(const std::shared_ptr<IGraphDataContext>&) {
        throw std::runtime_error("check failed");
    }
};
// Writes nothing in these tests: it builds at step 0 alone, while a late pass comes at step 1 at
// the earliest.
struct Late final : PostMark {
    Late() : PostMark("late") {}
};
struct Automatic final : AutoMark {
    Automatic() : AutoMark("auto") {}
};
// The constructor needs an int, so this is reported as a missing default constructor and not as a
// failed creation.
struct NoDefault final : MainMark {
    explicit NoDefault(int) : MainMark("noDefault") {}
};
// Initialize makes a trial instance of a class, so this throw shows up there and its message
// becomes a second log line.
struct Throwing final : MainMark {
    Throwing() : MainMark("throwing") { throw std::runtime_error("no board"); }
};

// An empty target list puts the builder under each object type, not under none.
std::shared_ptr<ProcessBuilderAttribute> Process(FeatureProcessType type, Mode mode = Mode::Gameplay,
                                                 std::vector<LevelObjectType> targets = {
                                                     LevelObjectType::Cell}) {
    auto settings = std::make_shared<ProcessBuilderAttribute>(type, mode);
    settings->TargetTypes = std::move(targets);
    return settings;
}
// Mode 3 joins Gameplay and Simulate, so these post-processes go into both kinds of processor.
std::shared_ptr<PostProcessBuilderAttribute> Post(FeatureProcessType type) {
    auto settings = std::make_shared<PostProcessBuilderAttribute>(type, static_cast<Mode>(3));
    settings->TargetTypes = {LevelObjectType::Cell};
    return settings;
}

// Interface, process type and mode are valid here, which leaves the unknown record class as the
// one thing to object to.
struct OtherRecord final : BaseProcessBuilderAttribute {
    OtherRecord()
        : BaseProcessBuilderAttribute(typeid(IFeatureProcessBuilder), FeatureProcessType::Box,
                                      Mode::Gameplay) {}
    std::string_view RecordName() const override { return "OtherRecord"; }
};

class ProcessorFactoryTest : public ::testing::Test {
protected:
    ProcessorFactoryTest() {
        Shared->clear();
        auto box = Process(FeatureProcessType::Box, static_cast<Mode>(3));
        box->AnimationNameMethod = "Name";
        module.Add<Box>("Box", box).Static("Name", &Box::Name);
        module.Add<Any>("Any", Process(FeatureProcessType::Awake, Mode::Gameplay, {}));
        module.Add<SimOnly>("SimOnly", Process(FeatureProcessType::Ice, Mode::Simulate));
        // TwinB names its base by string, and that entry is added further down, so the link has to
        // be resolved in Initialize and not in Add.
        module
            .Add<TwinB>("TwinB",
                        [] {
                            auto s = Process(FeatureProcessType::Stash);
                            s->AnimationNameMethod = "Empty";
                            return s;
                        }())
            .Base("MainMark");
        // TwinA brings its own Empty while TwinB gets one through its base, so Stash has two
        // naming functions. The clash is logged, but both builders stay registered.
        module
            .Add<TwinA>("TwinA",
                        [] {
                            auto s = Process(FeatureProcessType::Stash);
                            s->AnimationNameMethod = "Empty";  // a second naming function for Stash
                            return s;
                        }())
            .Static("Empty", &TwinB::Empty);
        auto gated = Post(FeatureProcessType::Layer);
        gated->CheckInstallMethod = "Allowed";
        module.Add<Gated>("Gated", gated).Static("Allowed", &Gated::Allowed);
        auto late = Post(FeatureProcessType::Hidden);
        late->SetLateProcessing(true);
        module.Add<Late>("Late", late);
        module.Add<Automatic>("Automatic", std::make_shared<AutoProcessBuilderAttribute>(
                                               FeatureProcessType::Admin, Mode::Gameplay));
        // TwinB's naming function is declared on its base entry.
        module.Add<MainMark>("MainMark", nullptr).Static("Empty", &TwinB::Empty);
    }
    ~ProcessorFactoryTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Clears first, so the result holds this run alone, and returns a copy that later runs leave
    // untouched.
    Journal Run(const std::shared_ptr<FeatureProcessor>& processor,
                LevelObjectType type = LevelObjectType::Cell) {
        Shared->clear();
        processor->Process(std::make_shared<Piece>(1, type));
        return *Shared;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    // Registered entries point into the module, so it has to outlive the processors that a test
    // makes from it.
    BuilderModule module;
    std::shared_ptr<Board> board = std::make_shared<Board>();
};

TEST_F(ProcessorFactoryTest, SettingsRecordsKeepOneOfTheirPostProcessFlags) {
    PostProcessBuilderAttribute settings(FeatureProcessType::Box, Mode::Gameplay);
    settings.SetLateProcessing(true);
    // Setting the second flag to true clears the first.
    settings.SetRequireUserAction(true);
    EXPECT_TRUE(settings.RequireUserAction());
    EXPECT_FALSE(settings.LateProcessing());
    // Count means an empty target list both ways: the getter gives it when there are no targets,
    // and setting it empties the list.
    EXPECT_EQ(settings.TargetType(), LevelObjectType::Count);
    settings.SetTargetType(LevelObjectType::Ice);
    EXPECT_EQ(settings.TargetTypes, std::vector<LevelObjectType>{LevelObjectType::Ice});
    settings.SetTargetType(LevelObjectType::Count);
    EXPECT_TRUE(settings.TargetTypes.empty());
}

TEST_F(ProcessorFactoryTest, ProcessorsGetOneBuilderPerClassInProcessTypeOrder) {
    ProcessorFactory::Initialize(module);
    EXPECT_EQ(
        log.Texts(Level::Error),
        (std::vector<std::string>{"[ProcessorFactory]: multiple animation-name methods found for Stash!"}));
    auto processor = ProcessorFactory::Create(Mode::Gameplay, nullptr, board, nullptr);

    // Awake, both Stash builders (in either order), then Box; the Simulate-only class is left
    // out; post-processes follow; views name their animations through the naming functions.
    Journal cell = Run(processor);
    // Five builders with two entries each make 10: any, twinA, twinB, box and gated.
    ASSERT_EQ(cell.size(), 10u) << ::testing::PrintToString(cell);
    EXPECT_EQ((Journal{cell.begin(), cell.begin() + 2}), (Journal{"any", "any as default"}));
    EXPECT_TRUE(
        std::is_permutation(cell.begin() + 2, cell.begin() + 6,
                            Journal{"twinA", "twinA as default", "twinB", "twinB as default"}.begin()));
    EXPECT_EQ((Journal{cell.begin() + 6, cell.end()}),
              (Journal{"box", "box as pop", "gated", "gated as default"}));

    // A builder without target types sits in all 21 lists.
    for (int type = 0; type <= static_cast<int>(LevelObjectType::Count); ++type) {
        // Type 0 is run but not compared, since the other builders are listed there as well.
        const Journal ran = Run(processor, static_cast<LevelObjectType>(type));
        if (type != 0) EXPECT_EQ(ran, (Journal{"any", "any as default"})) << type;
    }
    Shared->clear();
    processor->AutoProcess();
    // Gated is absent because it is listed under Cell alone, and an auto run has no target.
    EXPECT_EQ(*Shared, (Journal{"auto", "auto as default"}));

    // A check answering false leaves the builder out of that processor only.
    board->gatedAllowed = false;
    // The check runs in Create, not in Process. The new processor lacks gated's two entries, 10 -
    // 2 = 8, while the earlier one keeps the builder it was given.
    EXPECT_EQ(Run(ProcessorFactory::Create(Mode::Gameplay, nullptr, board, nullptr)).size(), 8u);
    EXPECT_EQ(Run(processor).size(), 10u);

    // Works without a processor, from the functions that Initialize found. Bomb has none, so the
    // caller's default comes back.
    EXPECT_EQ(ProcessorFactory::GetAnimationName(FeatureProcessType::Box, nullptr, true, "d"), "back");
    EXPECT_EQ(ProcessorFactory::GetAnimationName(FeatureProcessType::Bomb, nullptr, true, "d"), "d");
}

TEST_F(ProcessorFactoryTest, SimulationBuildersRefillOneProcessWithoutAView) {
    ProcessorFactory::Initialize(module);
    auto processor = ProcessorFactory::Create(Mode::Simulate, nullptr, board, nullptr);
    // Box and Gated are registered for both modes and SimOnly for Simulate, while Any and the
    // twins are Gameplay classes and drop out.
    EXPECT_EQ(Run(processor), (Journal{"box", "sim", "gated"})) << "no view halves";

    BuilderModule one;
    one.Add<Box>("Box", Process(FeatureProcessType::Box, Mode::Simulate));
    ProcessorFactory::Initialize(one);
    // Initialize replaced the fixture's classes rather than adding to them, so index 0 below is
    // this Box.
    ASSERT_EQ(ProcessorFactory::ProcessBuilders().size(), 1u);
    auto builder = std::make_shared<Box>();
    // Settings, mode and context are set before Build, by hand here instead of through Create.
    builder->SetSettings(ProcessorFactory::ProcessBuilders()[0].Settings);
    builder->SetMode(Mode::Simulate);
    builder->Initialize(board, nullptr);
    auto first = builder->Build(nullptr, false);
    auto second = builder->Build(nullptr, false);
    // A simulation builder hands out one process again and again, so a second Build overwrites the
    // data that the first caller still holds.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->ViewProcess, nullptr);
    EXPECT_EQ(builder->fills, 2);
    EXPECT_EQ(first->DataProcess->Mode, Mode::Simulate);
    EXPECT_EQ(first->DataProcess->DataContext, board);
    // Post-process settings do not fit a main builder, and the mismatch is refused on setting
    // rather than at Build.
    EXPECT_THROW(builder->SetSettings(Post(FeatureProcessType::Box)), InvalidCastException);

    // The builder's own mode decides, not its settings, which still say Simulate. In Gameplay,
    // Build makes a new process with a view half, unless its second argument is true.
    builder->SetMode(Mode::Gameplay);
    builder->Initialize(board, nullptr);
    auto made = builder->Build(nullptr, false);
    EXPECT_NE(made, first);
    ASSERT_NE(made->ViewProcess, nullptr);
    EXPECT_EQ(made->ViewProcess->ProcessType, FeatureProcessType::Box);
    EXPECT_EQ(builder->Build(nullptr, true)->ViewProcess, nullptr);
}

TEST_F(ProcessorFactoryTest, EachRegistrationFaultIsLoggedAndSkipsOnlyThatClass) {
    BuilderModule faulty;
    faulty.Add<NoDefault>("NoDefault", Process(FeatureProcessType::Box));
    // Late is a post-process builder, so it lacks the interface that these main settings call for.
    faulty.Add<Late>("NotAProcessBuilder", Process(FeatureProcessType::Box));
    // 4 has no bit in common with 3, the two known modes together, so it names no usable mode.
    faulty.Add<Box>("NoMode", Process(FeatureProcessType::Box, static_cast<Mode>(4)));
    faulty.Add<Box>("OutOfRange", Process(FeatureProcessType::Count));
    faulty.Add<Throwing>("Throwing", Process(FeatureProcessType::Box));
    auto unknownCheck = Process(FeatureProcessType::Box);
    unknownCheck->CheckInstallMethod = "Allowed";
    // The name matches, but the function has the form of a naming function. Lookup compares the
    // signature too, and the class is skipped.
    faulty.Add<Box>("WrongCheck", unknownCheck).Static("Allowed", &Box::Name);
    faulty.Add<Box>("OtherRecord", std::make_shared<OtherRecord>());
    auto unknownName = Process(FeatureProcessType::Bomb);
    unknownName->AnimationNameMethod = "Missing";
    // A missing naming function is logged but, unlike the faults above, does not cost the class
    // its place: it still builds, under default names.
    faulty.Add<Any>("NoNaming", unknownName);
    auto throwingCheck = Post(FeatureProcessType::Layer);
    throwingCheck->CheckInstallMethod = "Throws";
    faulty.Add<Gated>("ThrowingCheck", throwingCheck).Static("Throws", &Gated::Throws);
    // The naming function of the base entry is found past the class's own of the wrong form.
    auto inherited = Process(FeatureProcessType::Stash);
    inherited->AnimationNameMethod = "Empty";
    faulty.Add<TwinB>("Inherited", inherited).Base("MainMark").Static("Empty", &Gated::Allowed);
    // This Empty is Box::Name, so Stash gets "pop" in the forward direction through TwinB's base.
    faulty.Add<MainMark>("MainMark", nullptr).Static("Empty", &Box::Name);

    ProcessorFactory::Initialize(faulty);
    EXPECT_EQ(log.Texts(Level::Error),
              (std::vector<std::string>{
                  "[ProcessorFactory]: type NoDefault has no default constructor!",
                  "[ProcessorFactory]: type NotAProcessBuilder must implement IFeatureProcessBuilder",
                  "[ProcessorFactory]: type NoMode has attribute BaseProcessBuilderAttribute with invalid " +
                      std::string("SupportedMode!"),
                  "[ProcessorFactory]: type OutOfRange has attribute BaseProcessBuilderAttribute with " +
                      std::string("invalid Type!"),
                  "[ProcessorFactory]: can't create instance of type Throwing!",
                  "no board",
                  "[ProcessorFactory]: type WrongCheck has no static method with signature \"bool " +
                      std::string("Allowed(IGraphDataContext)\"!"),
                  "[ProcessorFactory]: type OtherRecord has unsupported attribute OtherRecord",
                  "[ProcessorFactory]: type NoNaming has no static method with signature \"string " +
                      std::string("Missing(ILevelObject, bool)\"!"),
              }));
    EXPECT_EQ(ProcessorFactory::ProcessBuilders().size(), 2u) << "NoNaming and Inherited";
    EXPECT_EQ(ProcessorFactory::GetAnimationName(FeatureProcessType::Stash, nullptr, false, "d"), "pop");

    // Drops the registration errors, so that what is logged next comes from Create, which logs the
    // throwing check and leaves that builder out.
    log.Clear();
    auto processor = ProcessorFactory::Create(Mode::Gameplay, nullptr, board, nullptr);
    EXPECT_EQ(log.Texts(Level::Error), (std::vector<std::string>{"[ProcessorFactory]: check failed"}));
    // NoNaming was added before Inherited, yet twinB runs first: the order follows the process
    // type, Stash before Bomb.
    EXPECT_EQ(Run(processor), (Journal{"twinB", "twinB as pop", "any", "any as default"}));
}

}  // namespace
