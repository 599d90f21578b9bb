/*
 * Follows analytics lines through QANService, from Send through memory and the queue files to the
 * post, against a local collector or a port that refuses connections. Delayed saves and posts come
 * about as a test steps the loop with StepFrames or StepUntil, while Persist(true) writes at once.
 * A successful post removes just the lines it carried; a failed one suspends the service until
 * UpdateSession. Queue.0.txt takes the new lines, and higher numbers hold older ones. Restarts are
 * played by dropping the service and starting another over the same folder.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CollectorFixture.h"
#include "Core/Analytics/QANService.h"
#include "Core/Persistence/Persistence.h"

namespace {

using Core::Analytics::QANService;
using Core::Analytics::Testing::Collector;
using Core::Common::Properties;
using Strings = std::vector<std::string>;

class QANServiceTest : public Core::Analytics::Testing::CollectorTest {};

// The order of the pairs matters, as the built line lists them in the order they were added.
Properties Bag(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    Properties bag;
    for (const auto& [key, value] : pairs) bag.Add(key, value);
    return bag;
}

TEST_F(QANServiceTest, AFreshInstallStartsAtSessionAndActionOneAndKeepsItsIdentity) {
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    // BuildLine uses the next action number without taking it. The two sends take 1 and 2, so the
    // second BuildLine shows 3; if this call counted, it would show 4.
    const std::string first = service->BuildLine({});
    service->Send({});
    service->Send(Bag({{"event", "x"}}));
    const std::regex prefix(R"(qan_g_seed=(\d+)#is#qan_s_seed=(\d+)#is#qan_s_id=1#is#qan_a_id=1#is#)");
    // The match keeps iterators into `first`, so that string has to outlive it.
    std::smatch match;
    ASSERT_TRUE(std::regex_match(first, match, prefix)) << first;
    // The bound is the largest signed 32-bit number. Reading into 64 bits lets a seed just above
    // it fail the check instead of throwing.
    EXPECT_LE(std::stoll(match[1]), 2147483647LL);
    EXPECT_LE(std::stoll(match[2]), 2147483647LL);
    // An empty bag's line ends with the separator; the next line counts on.
    EXPECT_TRUE(first.ends_with("#is#"));
    EXPECT_NE(service->BuildLine({}).find("qan_a_id=3#is#"), std::string::npos);

    EXPECT_FALSE(std::filesystem::exists(File("QAN.json"))) << "written one second later";
    loop.StepFrames(70);
    const auto identity = nlohmann::json::parse(*Core::Persistence::Persistence::Load("QAN.json"));
    // The saved action number is the next one to use, 3 after two sends, and not the last one
    // used.
    EXPECT_EQ(identity["qan_s_id"], 1);
    EXPECT_EQ(identity["qan_a_id"], 3);
    EXPECT_EQ(identity.dump().find(' '), std::string::npos) << "compact";
    EXPECT_EQ(FileLines("Queue.0.txt").size(), 2u);

    // The next start keeps the global seed and counts the session on.
    const auto seed = identity["qan_g_seed"].get<long long>();
    // The old service goes first, so that two of them never work on the same files.
    service.reset();
    auto next = Start(nobody.Url("/analytics"));
    EXPECT_EQ(next->Object().GlobalSeed, seed);
    EXPECT_EQ(next->Object().SessionID, 2);
    EXPECT_EQ(next->Unsent(), 2u);
    EXPECT_TRUE(log.Contains("[QAN] Service: initialized with 2 cached events"));
}

TEST_F(QANServiceTest, SeparatorsInsideKeysAndValuesCannotFormPairsOrLines) {
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    Properties bag;
    // In a key, '#' and '=' both become '_'. A value keeps its '=', since the first '=' already
    // ends the key, but its '#' becomes '_' and its line breaks become spaces. So "x#is#y\nz=w"
    // comes out as "x_is_y z=w", with no separator and no second line.
    bag.Add("a#b=c", std::string("x#is#y\nz=w"));
    bag.Add("n", std::string("#os#\r"));
    const std::string line = service->BuildLine(bag);
    EXPECT_TRUE(line.ends_with("#is#a_b_c=x_is_y z=w#is#n=_os_ ")) << line;
}

TEST_F(QANServiceTest, ABatchIsOneFormAndLinesSentDuringItsPostSurviveItsSuccess) {
    Collector collector;
    // Holding the answer keeps the first post under way while lines three and four are sent.
    collector.Hold();
    auto service = Start(collector.Url());
    service->Send(Bag({{"event", "one"}}));
    service->Send(Bag({{"event", "two"}}));
    // Once the body has arrived, its content is settled as one and two; later lines cannot join
    // it.
    ASSERT_TRUE(StepUntil([&] { return collector.Bodies().size() == 1; }));
    EXPECT_EQ(service->CurrentStatus(), QANService::Status::Process);
    service->Send(Bag({{"event", "three"}}));
    service->Send(Bag({{"event", "four"}}));
    collector.Release();
    ASSERT_TRUE(StepUntil([&] { return service->CurrentStatus() != QANService::Status::Process; }));

    const auto fields = Collector::Fields(collector.Bodies()[0]);
    Strings names;
    for (const auto& [name, value] : fields) names.push_back(name);
    EXPECT_EQ(names, (Strings{"appName", "user_id", "platform", "version", "batchParams"}));
    EXPECT_EQ(fields[0].second, "cleaner");
    EXPECT_EQ(fields[1].second, "user-1");
    const auto sent = Collector::Lines(collector.Bodies()[0]);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].ends_with("event=one"));
    EXPECT_TRUE(sent[1].ends_with("event=two"));

    // Only the lines that came during the post are left, and they are all of file 0.
    const auto left = FileLines("Queue.0.txt");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].ends_with("event=three"));
    EXPECT_TRUE(left[1].ends_with("event=four"));
    // No further Send is needed: the loop posts the remaining two lines by itself.
    ASSERT_TRUE(StepUntil([&] { return collector.Bodies().size() == 2; }));
    EXPECT_EQ(Collector::Lines(collector.Bodies()[1]).size(), 2u);
}

TEST_F(QANServiceTest, AFailedPostWaitsForTheNextSessionThenSendsTheWholeBacklog) {
    Collector collector;
    collector.Answer(500);
    auto service = Start(collector.Url());
    service->Send(Bag({{"event", "one"}}));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[QAN] Service: request failure - "); }));
    EXPECT_EQ(service->CurrentStatus(), QANService::Status::Suspend);
    // The number is read and not assumed to be 1, so the test holds however many tries a failed
    // post makes.
    const auto attempts = collector.Bodies().size();
    collector.Answer(200);
    service->Send(Bag({{"event", "two"}}));
    loop.StepFrames(400);  // several posting rounds of game time
    EXPECT_EQ(collector.Bodies().size(), attempts) << "nothing is posted before the next session";

    // The new session lifts the suspension, and the failed line and the later one go out together
    // in one body.
    service->UpdateSession();
    ASSERT_TRUE(StepUntil([&] { return collector.Bodies().size() == attempts + 1; }));
    ASSERT_TRUE(StepUntil([&] { return service->CurrentStatus() == QANService::Status::Waiting; }));
    EXPECT_EQ(Collector::Lines(collector.Bodies().back()).size(), 2u);
    EXPECT_EQ(service->Unsent(), 0u);
}

TEST_F(QANServiceTest, ACollectorThatNeverAnswersFailsThePostWithinItsLimit) {
    Collector collector;
    collector.Hold();
    auto service = Start(collector.Url());
    // Set before the line is sent, so that its post already runs under the short limit; the held
    // collector would not end it.
    service->SetPostTimeout(3);
    service->Send(Bag({{"event", "one"}}));
    ASSERT_TRUE(StepUntil([&] { return service->CurrentStatus() == QANService::Status::Suspend; }));
    EXPECT_TRUE(log.Contains("[QAN] Service: request failure - "));
    EXPECT_EQ(service->Unsent(), 1u);
    collector.Release();
}

// Whatever the collector answers, no line is lost: a whole success takes them all, any
// other answer keeps every one for the next session.
TEST_F(QANServiceTest, EachCollectorAnswerEitherTakesEveryLineOrKeepsThemAll) {
    // `body` is the size of the answer in bytes, `cut` asks for an answer that breaks off early,
    // and `taken` is the expected outcome.
    struct Case {
        const char* name;
        int status;
        std::size_t body;
        bool cut;
        bool taken;
    };
    // The two 200 cases differ in completeness: a full answer of 10,485,760 bytes counts as
    // success, while one of 1,048,576 bytes that breaks off does not, despite its status.
    for (const Case& c :
         {Case{"503", 503, 0, false, false}, Case{"10 MB answer", 200, 10u << 20, false, true},
          Case{"cut body", 200, 1u << 20, true, false}}) {
        SCOPED_TRACE(c.name);
        // The 503 case leaves three lines on disk; without this the next service would load them
        // and post six.
        std::filesystem::remove_all(Engine::Device::DataFolder::Path());
        Collector collector;
        collector.Answer(c.status);
        collector.AnswerBody(c.body, c.cut);
        auto service = Start(collector.Url());
        for (int i = 0; i < 3; ++i) service->Send(Bag({{"event", "e" + std::to_string(i)}}));
        ASSERT_TRUE(StepUntil([&] { return !collector.Bodies().empty(); }));
        const auto settled = c.taken ? QANService::Status::Waiting : QANService::Status::Suspend;
        // For a taken batch the status alone is not enough, as Waiting does not say that the lines
        // are gone, so the empty backlog is awaited too.
        ASSERT_TRUE(StepUntil(
            [&] { return service->CurrentStatus() == settled && (!c.taken || service->Unsent() == 0); }));
        EXPECT_EQ(Collector::Lines(collector.Bodies().front()).size(), 3u);
        EXPECT_EQ(service->Unsent(), c.taken ? 0u : 3u);
        service->Persist(true);
        EXPECT_EQ(FileLines("Queue.0.txt").size(), c.taken ? 0u : 3u);
    }
}

TEST_F(QANServiceTest, RefusedConnectionsKeepEveryLine) {
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    for (int i = 0; i < 3; ++i) service->Send({});
    ASSERT_TRUE(StepUntil([&] { return service->CurrentStatus() == QANService::Status::Suspend; }));
    // Nothing calls Persist here; these frames let the delayed save write the lines, even though
    // the service is suspended.
    loop.StepFrames(70);
    EXPECT_EQ(FileLines("Queue.0.txt").size(), 3u);
}

TEST_F(QANServiceTest, TheTwoThousandthLineRotatesTheQueueFile) {
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    // The loop is not stepped during the sends, so no post or delayed save from it comes between
    // them.
    for (int i = 0; i < 2000; ++i) service->Send({});
    service->Persist(true);
    EXPECT_TRUE(log.Contains("[QAN] Service: queue rotation for 2 batches!"));
    EXPECT_EQ(FileLines("Queue.1.txt").size(), 2000u);
    EXPECT_EQ(FileLines("Queue.0.txt").size(), 0u);
    service->Send({});
    service->Persist(true);
    EXPECT_EQ(FileLines("Queue.0.txt").size(), 1u);
    EXPECT_EQ(service->Batch(), 1);
}

TEST_F(QANServiceTest, AFullQueueDropsTheOldestTwoThousandLines) {
    // Four full files and one with 1,999 lines make 9,999, so a single Send reaches the limit of
    // 10,000.
    for (int i = 1; i <= 4; ++i) WriteLines(QANService::QueueFile(i), 2000, "old" + std::to_string(i) + "_");
    WriteLines(QANService::QueueFile(0), 1999, "new_");
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    ASSERT_EQ(service->Unsent(), 9999u);
    service->Send({});
    service->Persist(true);
    const auto texts = log.Texts();
    // The two messages must be neighbours in this order. The second ASSERT keeps `limit + 1` from
    // being read past the end.
    const auto limit = std::find(texts.begin(), texts.end(), "[QAN] Service: queue limit exceeded!");
    ASSERT_NE(limit, texts.end());
    ASSERT_NE(limit + 1, texts.end());
    EXPECT_EQ(*(limit + 1), "[QAN] Service: queue rotation for 5 batches!");
    std::size_t kept = 0;
    for (int i = 1; i <= 4; ++i) kept += FileLines(QANService::QueueFile(i)).size();
    EXPECT_EQ(kept, 8000u);
    // The old4_ lines are dropped and each other file moves up by one: old3_ from 3 to 4, and the
    // newest from 0 to 1. That leaves 4 × 2,000 = 8,000 lines.
    EXPECT_EQ(FileLines("Queue.4.txt").front(), "old3_0") << "the oldest file went";
    EXPECT_EQ(service->Unsent(), 8000u);
}

// Unreadable queue files are set aside one by one; the readable ones keep their lines.
TEST_F(QANServiceTest, UnreadableQueueFilesAreSetAsideAndTheRestKept) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The second case is plain text with a proper line end; its length alone makes the file
    // unreadable.
    const std::vector<Case> cases{{"invalid UTF-8", "line\xff\xfe\n"},
                                  {"a 1 MB line", std::string(1024 * 1024, 'a') + "\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Engine::Device::DataFolder::Path());
        std::filesystem::create_directories(Engine::Device::DataFolder::Path());
        WriteLines("Queue.3.txt", 2000, "a_");
        {
            // The inner scope closes the stream, so the bytes are on disk before the service reads
            // them.
            std::ofstream out(File("Queue.2.txt"), std::ios::binary);
            out << c.content;
        }
        WriteLines("Queue.1.txt", 2000, "b_");
        WriteLines("Queue.0.txt", 5, "c_");
        Engine::Net::Testing::RefusingPort nobody;
        auto service = Start(nobody.Url("/analytics"));
        // 2,000 + 2,000 + 5 lines from the three readable files; the one set aside adds none.
        EXPECT_EQ(service->Unsent(), 4005u);
        EXPECT_TRUE(std::filesystem::exists(File("Queue.2.bad")));
        // The gap at 2 is closed by moving file 3 down, so the numbers stay without holes and the
        // files keep their order of age. Files 1 and 0 stay where they are.
        EXPECT_EQ(FileLines("Queue.2.txt").front(), "a_0");
        EXPECT_EQ(FileLines("Queue.1.txt").front(), "b_0");
        EXPECT_EQ(FileLines("Queue.0.txt").size(), 5u);
        EXPECT_FALSE(std::filesystem::exists(File("Queue.3.txt")));
        EXPECT_TRUE(log.Contains("[QAN] Service: queue file Queue.2.txt set aside - "));
    }
}

TEST_F(QANServiceTest, ALineCutByAKillIsDroppedAndTheNextLineStartsClean) {
    {
        std::ofstream out(File("Queue.0.txt"), std::ios::binary);
        // The missing line end after "half" marks a write that was cut short.
        out << "whole\nhalf";
    }
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    EXPECT_EQ(service->Unsent(), 1u);
    service->Send(Bag({{"event", "next"}}));
    service->Persist(true);
    const auto lines = FileLines("Queue.0.txt");
    // Had "half" stayed in the file, the new line would have been glued to it as
    // "halfqan_g_seed=...".
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "whole");
    EXPECT_TRUE(lines[1].starts_with("qan_g_seed="));
}

TEST_F(QANServiceTest, ABrokenIdentityGivesAFreshOne) {
    for (const std::string& text :
         Strings{"", "{", "[1,2]", "{\"qan_s_id\":1e400}", std::string(100000, '[')}) {
        SCOPED_TRACE(text.substr(0, 20));
        ASSERT_TRUE(Core::Persistence::Persistence::Save("QAN.json", text.empty() ? " " : text));
        Engine::Net::Testing::RefusingPort nobody;
        auto service = Start(nobody.Url("/analytics"));
        // Each pass starts over the folder the last one used, so a 1 also shows that no identity
        // was carried on; that would give 2.
        EXPECT_EQ(service->Object().SessionID, 1);
        EXPECT_EQ(service->Object().ActionID, 1);
    }
}

// Dropping the service (a kill drops it without pause) ends its loop and its delayed save;
// a new service over the same files picks up what was written.
TEST_F(QANServiceTest, DroppingTheServiceEndsItsTasksAndANewOneTakesTheLines) {
    Engine::Net::Testing::RefusingPort nobody;
    auto service = Start(nobody.Url("/analytics"));
    // The weak pointer does not keep the service alive. It expires on reset only if no loop task
    // or delayed save still owns the service.
    std::weak_ptr<QANService> watch = service;
    service->Send({});
    loop.StepFrames(70);
    service->Send({});  // pending, never written
    service.reset();
    EXPECT_TRUE(watch.expired());
    // Long enough for a leftover delayed save to fire. It must not, so the second line stays
    // unwritten and the next service finds only the first.
    loop.StepFrames(200);
    auto next = Start(nobody.Url("/analytics"));
    EXPECT_EQ(next->Unsent(), 1u);
}

}  // namespace
