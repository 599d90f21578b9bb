// A child sending lines and persisting them is killed at a random moment, 200 times: every
// line it had persisted is in the queue files once, and the identity file always reads.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "Core/Analytics/QANObject.h"
#include "Core/Analytics/QANService.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::Analytics::QANService;

constexpr int Rounds = 200;
// Rounds between fresh folders, so that the backlog stays under the 10,000-line limit.
constexpr int RoundsPerFolder = 10;
constexpr std::int64_t LinesPerPersist = 7;
constexpr std::int64_t MaxLinesPerChild = 400;

// Sends numbered lines from `first`, persisting every few and then reporting the last
// persisted number; idles after MaxLinesPerChild lines until the parent kills it.
[[noreturn]] void SendAndPersist(int report, std::int64_t first) {
    auto requests = std::make_shared<Core::Quorrel::RequestService>(Engine::Net::HttpClient::Create());
    // Nothing steps the main loop, so nothing is posted: every line stays queued.
    auto service =
        QANService::Create(requests, {"http://127.0.0.1:9/", "user-1", "Android", "1.2.3", "cleaner"});
    for (std::int64_t n = first; n < first + MaxLinesPerChild; ++n) {
        Core::Common::Properties bag;
        bag.Add("n", n);
        service->Send(bag);
        if ((n - first) % LinesPerPersist == LinesPerPersist - 1) {
            service->Persist(true);
            if (::write(report, &n, sizeof n) != sizeof n) ::_exit(4);
        }
    }
    for (;;) ::pause();
}

// The numbers of the lines in the queue files, with how often each is there.
std::map<std::int64_t, int> QueuedNumbers(bool& setAside) {
    std::map<std::int64_t, int> numbers;
    setAside = false;
    for (int i = 0; i < QANService::BATCH_COUNT; ++i) {
        setAside |= std::filesystem::exists(Engine::Device::DataFolder::Path() /
                                            ("Queue." + std::to_string(i) + ".bad"));
        std::ifstream in(Core::Persistence::Persistence::FullPath(QANService::QueueFile(i)),
                         std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.rfind("#is#n=");
            if (at == std::string::npos) continue;
            try {
                ++numbers[std::stoll(line.substr(at + 6))];
            } catch (const std::exception&) {
                // A cut last line: not a persisted one.
            }
        }
    }
    return numbers;
}

TEST(QANKillTest, AKillWhilePersistingLosesNoPersistedLineAndNeverTheIdentity) {
    const auto root = Engine::Testing::ScratchFolder() / "qan-kill";
    std::mt19937 random(44);
    int lost = 0, twice = 0, corrupt = 0;
    std::map<std::int64_t, bool> persisted;
    for (int round = 0; round < Rounds; ++round) {
        if (round % RoundsPerFolder == 0) {
            std::filesystem::remove_all(root);
            std::filesystem::create_directories(root);
            Engine::Device::DataFolder::SetPath(root);
            persisted.clear();
        }
        const std::int64_t first = std::int64_t{round} * 1'000'000;
        const int reports = 1 + static_cast<int>(random() % 50);
        {
            Core::Testing::ChildProcess child([first](int report) { SendAndPersist(report, first); });
            ASSERT_TRUE(child.Started());
            for (int i = 0; i < reports; ++i) {
                ASSERT_TRUE(child.Ready()) << "round " << round << ": the child reported nothing";
                std::int64_t last = 0;
                const auto got = child.Read(last);
                if (got != static_cast<ssize_t>(sizeof last)) break;  // it has sent all it sends
                for (std::int64_t n = last - LinesPerPersist + 1; n <= last; ++n) persisted[n] = true;
            }
            child.Kill();
            const int status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status))
                << "round " << round << ": the child ended by itself, status " << status;
        }
        const auto identity = Core::Persistence::Persistence::Load(QANService::QAN_OBJECT);
        try {
            if (!identity) throw std::runtime_error("missing");
            if (!Core::Analytics::QANObject::FromJson(*identity)) throw std::runtime_error("unreadable");
        } catch (const std::exception& error) {
            ++corrupt;
            ADD_FAILURE() << "round " << round << ": \"QAN.json\" does not read: " << error.what();
        }
        bool setAside = false;
        const auto queued = QueuedNumbers(setAside);
        EXPECT_FALSE(setAside) << "round " << round << ": a queue file was set aside";
        for (const auto& [n, _] : persisted) {
            const auto found = queued.find(n);
            if (found == queued.end()) ++lost;
        }
        for (const auto& [n, count] : queued) twice += count > 1 ? 1 : 0;
    }
    Engine::Device::DataFolder::ResetPath();
    std::printf("[ figures ] %d kills: corrupt identity %d, persisted lines lost %d, lines twice %d\n",
                Rounds, corrupt, lost, twice);
    EXPECT_EQ(corrupt, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(twice, 0);
}

}  // namespace
