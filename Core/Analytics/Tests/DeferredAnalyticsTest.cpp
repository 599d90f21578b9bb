/*
 * Takes DeferredAnalyticsManager through several starts of the app inside one process and checks
 * what reaches the disk and what a later start sends. Each start builds a new manager and a new
 * QAN over the same data folder, so only files carry events from one start to the next. An event
 * is held in memory by StoreEvent, written by OnUnfocus and sent by Setup in a later start. The
 * recorder belongs to the fixture and watches each QAN, so its count adds up over the starts of a
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/DeferredAnalyticsManager.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::Analytics::DeferredAnalyticsManager;
using Core::Persistence::Persistence;
using Strings = std::vector<std::string>;

Strings Texts(const Core::Analytics::Testing::LoggedEvent& event) {
    Strings texts;
    for (const auto& parameter : event.parameters) texts.push_back(parameter.name + "=" + parameter.value);
    return texts;
}

class DeferredAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder for every run of the test, repeated or shuffled in one process.
        const auto folder = Engine::Testing::ScratchFolder() /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // remove_all does not fail on a missing folder, so the first run passes here too.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
    }
    // The path is static state; left in place, it would reach later tests that set none of their
    // own.
    void TearDown() override { Engine::Device::DataFolder::ResetPath(); }

    // One start of the app: a new manager, not yet set up, over the same data folder.
    std::shared_ptr<DeferredAnalyticsManager> Make() {
        auto qan = std::make_shared<Core::Analytics::QAN>();
        logged.Watch(qan);
        auto manager = std::make_shared<DeferredAnalyticsManager>();
        manager->SetAnalytics(qan);
        return manager;
    }
    // A gtest ASSERT needs a function returning void, so it sits here and not in Start. A failure
    // leaves only this helper, and the caller runs on.
    static void SetUpNow(DeferredAnalyticsManager& manager) {
        auto setup = manager.Setup();
        ASSERT_TRUE(setup.IsCompleted() && setup.Result());
    }
    std::shared_ptr<DeferredAnalyticsManager> Start() {
        auto manager = Make();
        SetUpNow(*manager);
        return manager;
    }
    static bool FileExists() { return Persistence::Exists(DeferredAnalyticsManager::CACHE_FILE); }

    Core::Analytics::Testing::LoggedEvents logged;
};

TEST_F(DeferredAnalyticsTest, AnEventStoredWhenTheAppLeftIsSentOnceAtTheNextStart) {
    auto first = Start();
    Core::Common::Properties exit;
    exit.Add("layout", std::string("Level_3"));
    exit.Add("source", std::string("application"));
    first->StoreEvent("level_exit", exit);
    exit.Add("extra", 1);  // the manager kept its own copy
    const auto cancelled = first->StoreEvent("goals_unfulfilled", {});
    first->CancelEvent(cancelled);
    EXPECT_FALSE(FileExists()) << "written only when the app leaves";
    first->OnUnfocus();
    ASSERT_TRUE(FileExists());
    first.reset();  // a kill

    auto second = Make();
    // The same call after the set-up does delete the file, as the next test shows.
    second->OnFocus();  // before the set-up: the file is not thrown away unread
    SetUpNow(*second);
    ASSERT_EQ(logged.Events().size(), 1u);
    EXPECT_EQ(logged.Events()[0].name, "level_exit");
    EXPECT_EQ(Texts(logged.Events()[0]), (Strings{"layout=Level_3", "source=application"}));
    EXPECT_FALSE(FileExists());
    // The recorder is not emptied between starts, so a second sending would make the count 2.
    Start();
    EXPECT_EQ(logged.Events().size(), 1u) << "a sent event is forgotten";
}

TEST_F(DeferredAnalyticsTest, AReturnDeletesTheFileAndACancelledEventIsNeverSent) {
    auto first = Start();
    const auto handle = first->StoreEvent("level_exit", {});
    first->OnUnfocus();
    first->OnFocus();
    EXPECT_FALSE(FileExists());
    // The event has been written and its file deleted by now; the handle must still cancel it.
    first->CancelEvent(handle);
    first->OnUnfocus();
    EXPECT_FALSE(FileExists()) << "nothing left to write";
    first.reset();
    Start();
    EXPECT_TRUE(logged.Events().empty());
}

TEST_F(DeferredAnalyticsTest, EmptyOrUnreadableFilesAreNotSentAndStay) {
    // In order: a valid empty list, a cut object, a byte that is not UTF-8, a number beyond the
    // range of double, and nesting 100,000 deep.
    for (const std::string& text : Strings{"[]", "[{\"eventName\":", "[{\"eventName\":\"a\xff\"}]",
                                           "[{\"eventName\":1e400}]", std::string(100000, '[')}) {
        SCOPED_TRACE(text.substr(0, 24));
        ASSERT_TRUE(Persistence::Save(DeferredAnalyticsManager::CACHE_FILE, text));
        Engine::Log::LogCapture log;
        auto manager = Start();
        EXPECT_TRUE(logged.Events().empty());
        EXPECT_TRUE(FileExists());
        // "[]" parses and merely holds no events, so it alone must not be logged as unreadable.
        EXPECT_EQ(log.Contains("[DeferredAnalytics] DeferredAnalytics.json unreadable: "), text != "[]");
    }
}

TEST_F(DeferredAnalyticsTest, TheEarlierBuildsFileIsSentOnceAndDeleted) {
    // This format names its fields differently and keeps properties as pairs. The pair with null
    // is left out, so two pairs give one parameter.
    ASSERT_TRUE(Persistence::Save(
        DeferredAnalyticsManager::EARLIER_FILE,
        R"([{"Id":3,"Name":"level_exit","Properties":[["layout","Level_2"],["gone",null]]}])"));
    Start();
    ASSERT_EQ(logged.Events().size(), 1u);
    EXPECT_EQ(Texts(logged.Events()[0]), (Strings{"layout=Level_2"}));
    EXPECT_FALSE(Persistence::Exists(DeferredAnalyticsManager::EARLIER_FILE));
    Start();
    EXPECT_EQ(logged.Events().size(), 1u);
}

}  // namespace
