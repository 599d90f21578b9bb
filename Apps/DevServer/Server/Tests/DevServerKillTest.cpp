#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DataStore.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

// A store file written over and over by a child process that is killed at a random moment
// reads back whole: the previous document or the new one.
TEST(DevServerKillTest, AKillDuringAWriteLeavesAWholeFile) {
    const auto folder = Engine::Testing::ScratchFolder() / "kill";
    std::filesystem::remove_all(folder);
    Apps::DevServer::DataStore store(folder);
    auto document = [](int round) {
        nlohmann::ordered_json doc;
        doc["round"] = round;
        doc["bulk"] = std::string(512 * 1024, static_cast<char>('a' + round % 26));
        return doc;
    };
    store.WriteJson("leaderboards.json", document(0));
    constexpr int Kills = 12;
    int whole = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 1;; ++round) store.WriteJson("leaderboards.json", document(round));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + (kill * 7) % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        auto read = store.ReadJson("leaderboards.json");
        ASSERT_TRUE(read.has_value()) << "kill " << kill;
        const int round = (*read)["round"];
        EXPECT_EQ((*read)["bulk"], document(round)["bulk"]) << "kill " << kill;
        ++whole;
    }
    std::printf("[reliability] kill during a store write: kills=%d whole=%d\n", Kills, whole);
    // The next write goes over a temporary file a kill left.
    store.WriteJson("leaderboards.json", document(99));
    EXPECT_EQ((*store.ReadJson("leaderboards.json"))["round"], 99);
}

}  // namespace
