/*
 * Checks how a run walks through its steps and what it leaves in the profile, then the profile
 * document itself. The step tests open keys on the board to let steps finish, and read back the
 * started list, the stored step, the analytics and the log. The stored step ties the runs
 * together: an ordinary step writes its key before its body, a passive one does not, and the next
 * run begins at the key it finds. The profile tests need no level and compare the JSON text
 * literally, so key names, their order and the omitted fields are all fixed here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "TutorialTestKit.h"

namespace TutorialTesting {
namespace {

using Game::Tutorial::TutorialProfile;
using Game::Tutorial::TutorialRecord;
using Game::Tutorial::TutorialsConfig;
using Game::Tutorial::TutorialScriptReference;

std::shared_ptr<TutorialsConfig> Config(
    std::vector<std::shared_ptr<Game::Tutorial::TutorialScriptDescriptor>> list) {
    return std::make_shared<TutorialsConfig>(std::move(list));
}

// Flattens the parameters of the "tutorial" events, in the order they were logged, to text such as
// "step=id_Step1".
Strings StepIds(const Core::Analytics::Testing::LoggedEvents& logged) {
    Strings ids;
    for (const auto& event : logged.EventsNamed("tutorial")) {
        for (const auto& parameter : event.parameters) ids.push_back(parameter.name + "=" + parameter.value);
    }
    return ids;
}

class TutorialStepTest : public TutorialTest {};

TEST_F(TutorialStepTest, EachStepKeyIsStoredBeforeItsBodyAndAPassiveOneNever) {
    // The star marks a step as passive and is not part of its key: the board knows it as
    // "Intro:Wait".
    StartLevel(Config({Tutorial("guid-a", "Intro", {"Step1", "Wait*", "Step2"})}));
    Fire();
    ASSERT_EQ(board->started, Strings{"Intro:Step1"});
    Open("Intro:Step1");
    Open("Intro:Wait");
    Open("Intro:Step2");

    EXPECT_EQ(board->started, (Strings{"Intro:Step1", "Intro:Wait", "Intro:Step2"}));
    // Each entry is the step in the profile when a body began. Wait sees Step1, as it stored
    // nothing itself, and Step2 already sees its own key.
    EXPECT_EQ(board->storedAtStart, (Strings{"Step1", "Step1", "Step2"}))
        << "a passive step leaves the step before it stored";
    EXPECT_EQ(StepIds(logged), (Strings{"step=id_Step1", "step=id_Wait", "step=id_Step2"}));
    EXPECT_TRUE(log.Contains("[Tutorial] Intro step run: Step1"));
    EXPECT_TRUE(log.Contains("[Tutorial] Intro step completed: Step1"));
    EXPECT_TRUE(log.Contains("[Tutorial] Intro step run: Wait"));
    EXPECT_TRUE(log.Contains("[TutorialManager] Tutorial 'Intro' completed"));
    EXPECT_EQ(events->seen, Strings{"COMPLETED Intro"});
    EXPECT_TRUE(Completed("guid-a"));
    EXPECT_EQ(StoredStep("guid-a"), "<none>") << "completion drops the record";
    EXPECT_TRUE(manager->GetActiveTutorials().empty());

    // The same tutorial in a new level: it is listed by the manager, but no script is made for it.
    StartLevel(Config({Tutorial("guid-a", "Intro", {"Step1", "Wait*", "Step2"})}));
    EXPECT_TRUE(manager->GetActiveTutorials().empty()) << "a completed tutorial is never created again";
    EXPECT_EQ(manager->Tutorials().size(), 1u);
}

// A stored step and the steps that a run beginning there should start.
struct ResumeCase {
    const char* stored;  // "" for no record
    Strings started;
};

class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResumeTest, ARunStartsAtTheStoredStep) {
    const ResumeCase& c = GetParam();
    // An empty string leaves the profile without any record, which is the state of a first run.
    if (*c.stored) Tutorials()->AcquireRecord(TutorialScriptReference("guid-a"))->SetStep(c.stored);
    // All keys are open in advance, so a single Fire carries the run from its first step to
    // completion.
    for (const char* key : {"Intro:Step1", "Intro:Wait", "Intro:Step2"}) board->Open(key);
    StartLevel(Config({Tutorial("guid-a", "Intro", {"Step1", "Wait*", "Step2"})}));
    Fire();
    EXPECT_EQ(board->started, c.started);
    EXPECT_EQ(events->seen, Strings{"COMPLETED Intro"});
    EXPECT_TRUE(Completed("guid-a"));
}

// A stored Step1 gives the full list, since the stored step itself runs again; a stored Step2
// skips both Step1 and the passive Wait.
INSTANTIATE_TEST_SUITE_P(
    Stored, TutorialResumeTest,
    ::testing::Values(ResumeCase{"", {"Intro:Step1", "Intro:Wait", "Intro:Step2"}},
                      ResumeCase{"Step1", {"Intro:Step1", "Intro:Wait", "Intro:Step2"}},
                      ResumeCase{"Step2", {"Intro:Step2"}},
                      // A key that no step has (a renamed step): complete without running.
                      ResumeCase{"Removed", {}}));

TEST_F(TutorialStepTest, AnInterruptedPassiveStepResumesAtTheLastStoredStep) {
    // Two passive steps in a row show that the resume point goes back to the last stored key and
    // not just one step.
    const auto config = Config({Tutorial("guid-a", "Intro", {"Step1", "Wait*", "Show*", "Step2"})});
    StartLevel(config);
    Fire();
    Open("Intro:Step1");
    Open("Intro:Wait");
    ASSERT_EQ(board->started.back(), "Intro:Show");
    EndLevel();  // the scene goes while the passive step runs: no event, nothing completed
    EXPECT_TRUE(events->seen.empty());
    EXPECT_EQ(StoredStep("guid-a"), "Step1");

    // Cleared so that the list below holds the second run alone.
    board->started.clear();
    StartLevel(config);
    Fire();
    EXPECT_EQ(board->started, (Strings{"Intro:Step1", "Intro:Wait", "Intro:Show"}))
        << "the stored step runs again, then the passive steps after it";
}

// A failure ends the run like an abort: the event is ABORTED, and the failing step stays stored so
// the next level tries it again.
TEST_F(TutorialStepTest, AFailingStepAbortsAndKeepsItsStoredStep) {
    const auto config = Config({Tutorial("guid-a", "Intro", {"Step1", "Step2"})});
    StartLevel(config);
    Fire();
    Open("Intro:Step1");
    // Step2 is already waiting when it is made to fail, so the frames after it let the failure
    // reach the run.
    board->Fail("Intro:Step2");
    loop.StepFrames(2);
    EXPECT_EQ(events->seen, Strings{"ABORTED Intro"});
    EXPECT_TRUE(log.Contains("[TutorialManager] Tutorial 'Intro' aborted"));
    EXPECT_FALSE(Completed("guid-a"));
    EXPECT_EQ(StoredStep("guid-a"), "Step2");
    EXPECT_TRUE(manager->GetActiveTutorials().empty());
}

TEST_F(TutorialStepTest, ForceCompleteStoresAtOnceAndEndsTheRunningStep) {
    StartLevel(Config({Tutorial("guid-a", "Intro", {"Step1", "Step2"})}));
    Fire();
    auto script = std::dynamic_pointer_cast<TestScript>(manager->GetScript(manager->Tutorials()[0]));
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->IsFirstStep());
    // Called while Step1 is still waiting for its key, so the run is cancelled in the middle of a
    // step.
    script->ForceComplete();
    loop.StepFrames(2);
    EXPECT_TRUE(Completed("guid-a"));
    // Step2 never starts: cancelling the running step ends the whole run and does not move it on.
    EXPECT_EQ(board->started, Strings{"Intro:Step1"});
    EXPECT_TRUE(board->finished.empty()) << "the running step is cancelled";
    EXPECT_EQ(events->seen, Strings{"COMPLETED Intro"});
    // A single entry shows that the cancelled run does not add a completion of its own as it ends.
    EXPECT_EQ(Tutorials()->Completed().size(), 1u);
}

TEST(TutorialProfileTest, WritesAndReadsItsDocument) {
    // These tests have no fixture that installs the tutorial context, so the JSON types are
    // registered by hand.
    Game::Tutorial::TutorialInstaller::RegisterTypes();
    TutorialProfile profile;
    profile.CompleteTutorial(TutorialScriptReference("guidA"));
    profile.AcquireRecord(TutorialScriptReference("guidB"))->SetStep("Step1");
    // The empty Markers list is written too, and each record stands under its tutorial's
    // reference.
    const std::string expected =
        R"({"Completed":["guidA"],"Markers":[],"Records":{"guidB":{"step":"Step1"}}})";
    EXPECT_EQ(Core::Json::Json::Serialize(profile), expected);

    auto read = Core::Json::Json::Deserialize<TutorialProfile>(expected);
    EXPECT_TRUE(read.IsCompleted(TutorialScriptReference("guidA")));
    std::shared_ptr<TutorialRecord> record;
    ASSERT_TRUE(read.TryGetRecord(TutorialScriptReference("guidB"), record));
    EXPECT_EQ(record->Step(), "Step1");
    // Writing what was read gives the same text, so a load followed by a save does not alter the
    // document.
    EXPECT_EQ(Core::Json::Json::Serialize(read), expected);

    // In the player profile it stands under its class name.
    Core::Profile::ProfileRecordTypes::Register();
    Core::Profile::Profile player("user", 1'700'000'000);
    player.Get<TutorialProfile>()->CompleteTutorial(TutorialScriptReference("guidA"));
    const std::string file = Core::Json::Json::Serialize(player);
    // Searches for the opening part of the entry, so other content of the player profile does not
    // affect the check.
    EXPECT_NE(file.find(R"("TutorialProfile":{"__type":"TutorialProfile","Completed":["guidA"])"),
              std::string::npos)
        << file;
    auto back = Core::Json::Json::Deserialize<std::shared_ptr<Core::Profile::Profile>>(file);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Get<TutorialProfile>()->IsCompleted(TutorialScriptReference("guidA")));
}

TEST(TutorialProfileTest, MarkersCompletionsAndRecordsKeepTheirRules) {
    TutorialProfile profile;
    // The dirty flag is static and shared by the records, so it is reset before each change whose
    // effect is checked.
    Core::Interface::Profile::ProfileRecord::Reset();
    profile.AddMarker("seen_shop");
    EXPECT_TRUE(Core::Interface::Profile::ProfileRecord::Dirty());
    Core::Interface::Profile::ProfileRecord::Reset();
    profile.AddMarker("seen_shop");
    EXPECT_FALSE(Core::Interface::Profile::ProfileRecord::Dirty())
        << "a marker already there changes nothing";
    EXPECT_EQ(profile.Markers(), Strings{"seen_shop"});
    EXPECT_TRUE(profile.HasMarker("seen_shop"));
    // Both the text and the parameter name are checked, so the exception is caught here and not
    // just expected.
    try {
        profile.AddMarker("");
        ADD_FAILURE() << "an empty marker is refused";
    } catch (const Core::Common::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "[TutorialProfile] AddMarker: Specified marker is null or empty");
        EXPECT_EQ(error.ParamName(), "marker");
    }
    EXPECT_THROW(profile.HasMarker(""), Core::Common::ArgumentException);

    const TutorialScriptReference a("a");
    // Completions are entries in a list, not a set. Two calls make two entries, the first Remove
    // leaves one and the tutorial still counts as completed, the second leaves none.
    profile.CompleteTutorial(a);
    profile.CompleteTutorial(a);
    profile.Remove(a);
    EXPECT_TRUE(profile.IsCompleted(a)) << "Remove takes one completion entry";
    profile.Remove(a);
    EXPECT_FALSE(profile.IsCompleted(a));

    // The first call creates the record, the second returns the same object, so a holder's changes
    // are seen by everyone who acquires it.
    auto record = profile.AcquireRecord(a);
    EXPECT_EQ(profile.AcquireRecord(a), record);
    Core::Interface::Profile::ProfileRecord::Reset();
    // A new record has no step at all, which is not the same as an empty one, so this first call
    // marks the profile dirty and the repeat does not.
    record->SetStep("");
    EXPECT_TRUE(Core::Interface::Profile::ProfileRecord::Dirty()) << "null to empty is a change";
    Core::Interface::Profile::ProfileRecord::Reset();
    record->SetStep("");
    EXPECT_FALSE(Core::Interface::Profile::ProfileRecord::Dirty());
    EXPECT_TRUE(record->CustomRecords().empty());
    // Removing null from a record without custom records is accepted and must not leave an empty
    // list behind in the text.
    record->RemoveCustomRecord(nullptr);
    EXPECT_EQ(Core::Json::Json::Serialize(*record), R"({"step":""})") << "no custom records: none written";
}

// Extra progress a script keeps beside its step.
class SeenCells final : public Game::Tutorial::ITutorialCustomRecord {
public:
    // One description serves both writing and reading: the visitor gets the JSON key and a
    // reference to the field.
    template <class V>
    void Describe(V& v) {
        v("Count", count);
    }
    int count = 0;
};

TEST(TutorialProfileTest, CustomRecordsAreWrittenWithTheirClassAndDroppedWhenEmpty) {
    // Registered so that the class can be found again from the text. The written "__type" is the
    // short SeenCells, without the namespace and the part after the comma.
    Core::Json::JsonPolymorphBuilder::Register<SeenCells>("TutorialTesting.SeenCells, Game.Tutorial.Tests",
                                                          Core::Json::JsonPolymorphAttribute());
    TutorialRecord record;
    record.SetStep("Step1");
    auto seen = std::make_shared<SeenCells>();
    seen->count = 3;
    record.AddCustomRecord(seen);
    const std::string text = Core::Json::Json::Serialize(record);
    EXPECT_EQ(text, R"({"step":"Step1","customRecords":[{"__type":"SeenCells","Count":3}]})");
    auto read = Core::Json::Json::Deserialize<TutorialRecord>(text);
    ASSERT_EQ(read.CustomRecords().size(), 1u);
    // The list holds the base type, so the cast also proves that the entry was rebuilt as its own
    // class.
    EXPECT_EQ(std::dynamic_pointer_cast<SeenCells>(read.CustomRecords()[0])->count, 3);
    // With its last entry removed the list vanishes from the text, key included, as if it had
    // never been there.
    record.RemoveCustomRecord(seen);
    EXPECT_EQ(Core::Json::Json::Serialize(record), R"({"step":"Step1"})");
}

TEST(TutorialProfileTest, ANullRecordInTheFileIsReplacedNotUsed) {
    // The key "g" exists but its value is null, so a lookup that checked for the key alone would
    // hand out a null record.
    auto read = Core::Json::Json::Deserialize<TutorialProfile>(
        R"({"Completed":[],"Markers":[],"Records":{"g":null}})");
    std::shared_ptr<TutorialRecord> record;
    EXPECT_FALSE(read.TryGetRecord(TutorialScriptReference("g"), record));
    ASSERT_TRUE(read.AcquireRecord(TutorialScriptReference("g")));
    // Acquired a second time on purpose: the step shows up in the text below only if the first
    // call put its new record into the map.
    read.AcquireRecord(TutorialScriptReference("g"))->SetStep("Step1");
    EXPECT_EQ(Core::Json::Json::Serialize(read),
              R"({"Completed":[],"Markers":[],"Records":{"g":{"step":"Step1"}}})");
}

// The profile may hold entries for tutorials that no config lists. Starting a level and the
// manager's bulk operations must leave them alone.
TEST_F(TutorialStepTest, RecordsOfTutorialsNoLongerListedStayUntouched) {
    // Two leftovers are planted, a record with a step and a completion, and neither reference
    // appears in the config below.
    auto stale = Tutorials()->AcquireRecord(TutorialScriptReference("guid-gone"));
    stale->SetStep("Step7");
    Tutorials()->CompleteTutorial(TutorialScriptReference("guid-old"));
    const std::string before = Core::Json::Json::Serialize(*stale);

    // Intro can run to its end, while Other has no key for Step2, so the calls below meet
    // tutorials in different conditions.
    for (const char* key : {"Intro:Step1", "Other:Step1"}) board->Open(key);
    StartLevel(
        Config({Tutorial("guid-a", "Intro", {"Step1"}), Tutorial("guid-b", "Other", {"Step1", "Step2"})}));
    Fire();
    // Completing, restarting and skipping all change tutorial progress, so they run one after the
    // other before the leftovers are checked.
    manager->CompleteAll();
    manager->RestartTutorial(manager->Tutorials()[0]);
    manager->SkipRunning();

    std::shared_ptr<TutorialRecord> record;
    ASSERT_TRUE(Tutorials()->TryGetRecord(TutorialScriptReference("guid-gone"), record));
    // Still the same object and not an equal copy, and its text is unchanged as well.
    EXPECT_EQ(record, stale);
    EXPECT_EQ(Core::Json::Json::Serialize(*record), before);
    EXPECT_TRUE(Completed("guid-old"));
}

}  // namespace
}  // namespace TutorialTesting
