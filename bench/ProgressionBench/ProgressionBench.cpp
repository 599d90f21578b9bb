/*
 * Times two separate things: the migration of an old level document to the current format, and the
 * handling of a won level by the progression manager. The first works purely on text that is
 * generated once and migrated anew in each pass. The second sets up a container with an in-memory
 * profile and a small fixed config, announces a loaded profile, and then reports wins to one
 * manager, so its state moves on from pass to pass.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/Levels/ILevelGroupInfo.h"
#include "Game/Interface/Progression/IProgressionConfig.h"
#include "Game/Progression/ProgressionInstaller.h"
#include "Game/Progression/ProgressionManager.h"
#include "Game/Quillon/Data/QuillonLevelFormat.h"

namespace {

using Game::Interface::Levels::Difficulty;
using Game::Interface::Levels::ILevelGroupInfo;
using Game::Interface::Levels::ILevelInfo;

// A version-2 document of a 20x30 level with 40 mechanics and the early-win flag that the
// one step rewrites.
std::string VersionTwoLevel() {
    // Writes 600 cells with positions as "x;y". The separator goes before each item except the
    // first, which is recognised by the text still being empty.
    std::string cells;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 30; ++y)
            cells += fmt::format("{}{{\"Position\": \"{};{}\"}}", cells.empty() ? "" : ", ", x, y);
    std::string mechanics;
    // The integer division comes first, so the first 20 mechanics lie in row 0 and the next 20 in
    // row 7. Number 25, for example, is at 5;7.
    for (int i = 0; i < 40; ++i)
        mechanics += fmt::format("{}{{\"__type\": \"AdPlaceLockMechanicData\", \"Position\": \"{};{}\"}}",
                                 mechanics.empty() ? "" : ", ", i % 20, i / 20 * 7);
    // Doubled braces are literal braces to fmt, and the two single pairs take the cells and the
    // mechanics. Braces inside those arguments are not read as format fields.
    return fmt::format(
        R"({{"Version": 2, "Data": {{"IsEarlyWin": true, "LevelTime": 90, "Cells": [{}], "Mechanics": [{}], "ExternalMechanics": [{{"__type": "CoinSpawnerData"}}]}}}})",
        cells, mechanics);
}

void MigrateVersionTwoLevel(benchmark::State& state) {
    const std::string text = VersionTwoLevel();
    const auto& migrations = Game::Quillon::QuillonLevelFormat::Migrations();
    for (auto _ : state) {
        // The result goes into a new string and text stays at version 2, so each pass does the
        // full migration.
        std::string migrated = migrations.Migrate(text);
        benchmark::DoNotOptimize(migrated);
    }
    // Counts the bytes of the input document, not those of the migrated one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(MigrateVersionTwoLevel)->Unit(benchmark::kMillisecond);

class Level final : public ILevelInfo {
public:
    Difficulty GetDifficulty() const override { return Difficulty::Normal; }
};

class Group final : public ILevelGroupInfo {
public:
    Group(std::string id, bool infinite, int count) : _id(std::move(id)), _infinite(infinite) {
        for (int i = 0; i < count; ++i) _levels.push_back(std::make_shared<Level>());
    }
    std::string GroupId() const override { return _id; }
    bool Infinite() const override { return _infinite; }
    int TotalLevels() const override { return static_cast<int>(_levels.size()); }
    bool TryGetLevel(int levelID, std::shared_ptr<ILevelInfo>& levelInfo) const override {
        // Level IDs start at 0. In a group of 20, ID 19 is found, while 20 or -1 sets levelInfo to
        // null and returns false, so the out parameter never keeps an old value.
        levelInfo =
            levelID >= 0 && levelID < TotalLevels() ? _levels[static_cast<std::size_t>(levelID)] : nullptr;
        return levelInfo != nullptr;
    }

private:
    std::string _id;
    bool _infinite;
    std::vector<std::shared_ptr<ILevelInfo>> _levels;
};

class Config final : public Game::Interface::Progression::IProgressionConfig {
public:
    std::vector<std::shared_ptr<ILevelGroupInfo>> GetGroups() const override { return _groups; }
    // Searches in list order and returns the first match; the comma assigns the group before true
    // is returned. When nothing matches, groupInfo is left as it was, unlike in TryGetLevel.
    bool TryGetGroup(const std::string& groupID, std::shared_ptr<ILevelGroupInfo>& groupInfo) const override {
        for (const auto& group : _groups)
            if (group->GroupId() == groupID) return (groupInfo = group), true;
        return false;
    }

private:
    // A finite group of 20 levels followed by an infinite one of 5, so a long enough run of wins
    // leaves the first and stays in the second.
    std::vector<std::shared_ptr<ILevelGroupInfo>> _groups{
        std::make_shared<Group>("base", false, 20), std::make_shared<Group>("high_end_core_loop", true, 5)};
};

// One win with the groups "base" and "high_end_core_loop": the records, the event (no
// handler) and the group choice; the run passes from base into the loop and wraps there.
void WinWithTwoGroups(benchmark::State& state) {
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    auto project = root->CreateChild("Project");
    // The dispatcher, the profile and the config are bound before the installer runs and the roots
    // are resolved, so they are there for whatever the installer sets up.
    project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
    project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
        std::make_shared<Core::Testing::MemoryProfile>());
    project->Bind<Game::Interface::Progression::IProgressionConfig>().FromInstance(
        std::make_shared<Config>());
    project->Install<Game::Progression::ProgressionInstaller>();
    project->ResolveRoots();
    // Announces the profile as loaded, which no real load does here. It is sent after
    // ResolveRoots, when the objects that may listen for it have been made.
    Core::Events::SignalEvent loaded(Core::Events::ProfileEventSignal::LOADED);
    dispatcher->Dispatch(loaded);
    auto manager = project->Resolve<Game::Progression::ProgressionManager>();
    // The same manager takes every win without a reset, so the time is an average over the few
    // wins in the first group and the many in the loop.
    for (auto _ : state) manager->LevelWin(false);
    benchmark::DoNotOptimize(manager->GlobalLevelID());
    // Gives up the bench's own reference first, so it does not keep the manager alive past the
    // teardown of its container.
    manager.reset();
    project->Teardown();
}
BENCHMARK(WinWithTwoGroups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
