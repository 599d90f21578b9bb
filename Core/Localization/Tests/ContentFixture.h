/*
 * Writes test files and a catalog to disk and loads them into the process-wide AssetSystem. A
 * derived test calls Content first, starts its work and then waits with Finish; TearDown resets
 * the asset system, so the next test starts without this catalog.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

namespace LocalizationTests {

// A content folder of its own with a catalog of the given files, read through the
// engine's asset kinds.
class ContentFixture : public ::testing::Test {
protected:
    struct File {
        std::string guid;
        std::string type;
        std::string name;
        std::string text;
    };

    void Content(const std::vector<File>& files) {
        namespace fs = std::filesystem;
        folder = Engine::Testing::ScratchFolder() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder);
        std::string catalog = "{\"entries\": [";
        // A file with guid g, type font and name sans.font is listed with sans.font as both
        // address and path. The strings go in unescaped, so a quote or a backslash in one would
        // break the JSON.
        for (std::size_t i = 0; i < files.size(); ++i) {
            // The temporary stream closes at the end of the statement, so the text is written out
            // before LoadBundle runs; binary mode keeps line ends as given.
            std::ofstream(folder / files[i].name, std::ios::binary) << files[i].text;
            catalog += (i ? "," : "") + std::string("{\"guid\": \"") + files[i].guid + "\", \"address\": \"" +
                       files[i].name + "\", \"type\": \"" + files[i].type + "\", \"path\": \"" +
                       files[i].name + "\"}";
        }
        std::ofstream(folder / "catalog.json") << catalog << "]}";
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        // A failed assertion leaves this method only; the calling SetUp goes on.
        ASSERT_TRUE(assets.LoadBundle(folder.string(), &error)) << error;
    }

    template <class T>
    bool Finish(const T& task) {
        // Reads run on worker threads: the bound is the wall clock, not frames.
        return loop.StepUntil([&] { return task.IsCompleted(); });
    }

    void TearDown() override { Engine::Assets::AssetSystem::Instance().Reset(); }

    Engine::Runtime::TestLoop loop;
    std::filesystem::path folder;
};

}  // namespace LocalizationTests
