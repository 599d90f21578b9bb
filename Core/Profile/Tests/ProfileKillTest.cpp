// Saves killed at random moments leave the old or the new profile, never a damaged one;
// prints its figures in one "[reliability]" line. It runs on the wall clock (the moment of
// each kill is drawn there), so it has a test program of its own, labelled slow.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/Json.h"
#include "Core/Profile/Profile.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Device/Files.h"
#include "Engine/Random/Generator.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

using Core::Interface::Profile::StorageProfile;
using Core::Persistence::Persistence;
using Core::Profile::Profile;

constexpr std::uint64_t Seed = 20240611;

std::string ProfileText(int generation, std::size_t padding) {
    Profile profile("kill-test-user", 1'700'000'000);
    auto storage = profile.Get<StorageProfile>();
    storage->Set("generation", generation);
    // Bulk, so that a kill often lands inside the write or the flush.
    storage->Set("padding", std::string(padding, static_cast<char>('a' + generation % 26)));
    return Core::Json::Json::Serialize(profile);
}

// The generation stored in the file, or -1 when it is missing or holds no profile.
int StoredGeneration(const fs::path& path) {
    const Engine::Device::FileLoad load = Engine::Device::Files::Load(path);
    if (!load) return -1;
    try {
        auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Profile>>(load.data);
        if (!profile) return -1;
        return profile->Get<StorageProfile>()->GetInt("generation", -1);
    } catch (const std::exception&) {
        return -1;
    }
}

int CountTemporaries(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("Profile.json.tmp", 0) == 0) ++count;
    }
    return count;
}

// Saves generation after generation and reports each finished save on the pipe; never
// returns (the parent kills it).
[[noreturn]] void SaveForever(int report, int generation) {
    for (;; ++generation) {
        if (!Persistence::Save(Profile::FILE_NAME, ProfileText(generation, 96 * 1024))) ::_exit(3);
        if (::write(report, &generation, sizeof generation) != sizeof generation) ::_exit(4);
    }
}

class ProfileKillTest : public ProfileTest {};

TEST_F(ProfileKillTest, AKillDuringASaveLeavesTheOldOrTheNewProfile) {
    constexpr int Kills = 200;
    Core::Profile::ProfileRecordTypes::Register();
    const fs::path target = folder / Profile::FILE_NAME;
    // Written without Persistence, so that this process has no swept-target record that its
    // children would inherit.
    ASSERT_TRUE(Engine::Device::Files::Save(target, ProfileText(0, 16)));

    using Clock = std::chrono::steady_clock;
    Engine::Random::Generator random(Seed);
    double saveSeconds = 0.0;  // mean duration of one save in the child
    int measured = 0;
    int kills = 0, old = 0, fresh = 0, broken = 0, killsLeavingTemporaries = 0, temporariesSeen = 0;
    for (int round = 0; round < Kills; ++round) {
        const int before = StoredGeneration(target);
        ASSERT_GE(before, 0) << "round " << round;

        Core::Testing::ChildProcess child([before](int report) { SaveForever(report, before + 1); });
        ASSERT_TRUE(child.Started());

        // A random moment: after 0 to 2 finished saves, somewhere within the next save. The
        // moment is drawn on the real clock because the child runs on it; no outcome
        // depends on it, every moment must leave a whole file.
        int confirmed = before;
        const int waitFor = round == 0 ? 2 : random.Range(0, 3);
        Clock::time_point last{};
        for (int i = 0; i < waitFor; ++i) {
            // A save takes milliseconds.
            if (!child.Ready()) break;
            int generation = 0;
            if (child.Read(generation) != sizeof generation) break;
            const Clock::time_point now = Clock::now();
            if (i > 0) {
                const double interval = std::chrono::duration<double>(now - last).count();
                saveSeconds = measured == 0 ? interval : (saveSeconds * measured + interval) / (measured + 1);
                ++measured;
            }
            last = now;
            confirmed = generation;
        }
        const auto delay = std::chrono::duration<double>(random.NextDouble() * 1.2 * saveSeconds);
        for (const Clock::time_point until =
                 Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
             Clock::now() < until;) {
        }
        child.Kill();
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;
        ++kills;
        // Saves that finished before the kill but were not read yet.
        for (int generation = 0; child.Read(generation) == sizeof generation;) {
            confirmed = generation;
        }

        const int after = StoredGeneration(target);
        if (after == confirmed) {
            ++old;
        } else if (after == confirmed + 1) {
            ++fresh;  // renamed into place, killed before it could report
        } else {
            ++broken;
            ADD_FAILURE() << "round " << round << ": found generation " << after << ", expected " << confirmed
                          << " or " << confirmed + 1;
        }
        const int temporaries = CountTemporaries(folder);
        if (temporaries > 0) ++killsLeavingTemporaries;
        temporariesSeen = std::max(temporariesSeen, temporaries);
    }

    const int leftBeforeSweep = CountTemporaries(folder);
    ASSERT_TRUE(Persistence::Save(Profile::FILE_NAME, ProfileText(StoredGeneration(target) + 1, 16)));
    const int leftAfterSweep = CountTemporaries(folder);

    std::printf(
        "[reliability] kill during save: kills=%d old=%d new=%d corrupt-or-missing=%d; temporary files "
        "present "
        "after %d of the kills (at most %d at once, each run's first save removes earlier ones); %d before "
        "the "
        "final save, %d after it; one save took %.1f ms on average\n",
        kills, old, fresh, broken, killsLeavingTemporaries, temporariesSeen, leftBeforeSweep, leftAfterSweep,
        saveSeconds * 1000.0);
    EXPECT_EQ(kills, Kills);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(leftAfterSweep, 0);
}

}  // namespace
}  // namespace ProfileTests
