// A profile of an older app version is loaded, migrated, stamped and saved by a child that
// is killed at a random moment: the file then holds the old or the stamped profile, never
// a mix. Prints its figures in one "[reliability]" line. It runs on the wall clock (the
// moment of each kill is drawn there), so it is labelled slow.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/Json.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/Tests/ProfileSession.h"
#include "Engine/Device/Files.h"
#include "Engine/Random/Generator.h"
#include "Game/App/ProfileDataMigration.h"
#include "Game/App/ProfileJsonMigration.h"

namespace Game::App {
namespace {

using Core::Interface::Profile::StorageProfile;
using Core::Json::Version;
using Core::Profile::Profile;

constexpr std::uint64_t Seed = 20261227;
constexpr std::size_t Padding = 96 * 1024;

std::string OldProfile(int generation) {
    Profile profile("kill-test-user", 1'700'000'000);
    profile.SetCurrentVersion(Version(1, 2, 0));
    auto storage = profile.Get<StorageProfile>();
    storage->Set("generation", generation);
    // Bulk, so that a kill often lands inside the write or the flush.
    storage->Set("padding", std::string(Padding, static_cast<char>('a' + generation % 26)));
    return Core::Json::Json::Serialize(profile);
}

struct Stored {
    int generation = -1;
    std::optional<Version> version;
    bool whole = false;
};

Stored Read(const ProfileTests::fs::path& path) {
    Stored stored;
    const Engine::Device::FileLoad load = Engine::Device::Files::Load(path);
    if (!load) return stored;
    try {
        auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Profile>>(load.data);
        if (!profile) return stored;
        auto storage = profile->Get<StorageProfile>();
        stored.generation = storage->GetInt("generation", -1);
        stored.version = profile->CurrentVersion();
        const std::string padding = storage->GetString("padding", "");
        stored.whole = padding == std::string(Padding, static_cast<char>('a' + stored.generation % 26));
    } catch (const std::exception&) {
    }
    return stored;
}

// Loads the stored profile through the migrations under app 1.3.0, lets the profile save
// it, reports on the pipe and waits to be killed.
[[noreturn]] void LoadAndSave(int report, const ProfileTests::fs::path& folder,
                              Engine::Runtime::TestLoop& loop) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto json = std::make_shared<ProfileJsonMigration>();
    auto data = std::make_shared<ProfileDataMigration>();
    data->SetAppVersion([] { return std::string("1.3.0"); });
    ProfileTests::ProfileSession session(folder, ProfileTests::SessionOptions{json, data});
    if (!session.Load(loop)) ::_exit(3);
    session.StepAndSave(loop);
    const int done = 1;
    if (::write(report, &done, sizeof done) != sizeof done) ::_exit(4);
    for (;;) ::pause();
}

class ProfileMigrationKillTest : public ProfileTests::ProfileTest {};

TEST_F(ProfileMigrationKillTest, AKillDuringTheStampedSaveLeavesTheOldOrTheStampedProfile) {
    constexpr int Kills = 60;
    Core::Profile::ProfileRecordTypes::Register();
    const ProfileTests::fs::path target = folder / Profile::FILE_NAME;

    using Clock = std::chrono::steady_clock;
    Engine::Random::Generator random(Seed);
    double runSeconds = 0.0;  // how long the child takes from its start to the saved stamp
    int kills = 0, old = 0, stamped = 0, broken = 0;
    for (int round = 0; round < Kills; ++round) {
        // Written without Persistence, so that this process has no swept-target record that
        // its children would inherit.
        ASSERT_TRUE(Engine::Device::Files::Save(target, OldProfile(round)));

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::fflush(nullptr);
        const Clock::time_point start = Clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            LoadAndSave(fds[1], folder, loop);
        }
        ::close(fds[1]);

        if (round == 0) {
            // The first run goes to its end: it measures the span the kills are drawn over.
            pollfd ready{fds[0], POLLIN, 0};
            ASSERT_EQ(::poll(&ready, 1, 20'000), 1) << "the child did not save";
            runSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        } else {
            const auto delay = std::chrono::duration<double>(random.NextDouble() * 1.2 * runSeconds);
            for (const Clock::time_point until = start + std::chrono::duration_cast<Clock::duration>(delay);
                 Clock::now() < until;) {
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
        ++kills;

        const Stored stored = Read(target);
        if (stored.generation == round && stored.whole && stored.version == Version(1, 2, 0)) {
            ++old;
        } else if (stored.generation == round && stored.whole && stored.version == Version(1, 3, 0)) {
            ++stamped;
        } else {
            ++broken;
            ADD_FAILURE() << "round " << round << ": generation " << stored.generation << ", whole "
                          << stored.whole << ", version "
                          << (stored.version ? stored.version->ToString() : "none");
        }
    }

    std::printf(
        "[reliability] kill during the stamped save of an older profile: kills=%d old=%d stamped=%d "
        "corrupt-or-mixed=%d; one load and save took %.1f ms\n",
        kills, old, stamped, broken, runSeconds * 1000.0);
    EXPECT_EQ(broken, 0);
    EXPECT_GT(stamped, 0);
}

}  // namespace
}  // namespace Game::App
