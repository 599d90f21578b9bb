#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Assets/IResourceLocatorDetails.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScratchFolder.h"

namespace CommonTests {

// A locator over a list of entries, with dependencies, for the toolkit and the loaders.
class ListLocator final : public Engine::Assets::IResourceLocator,
                          public Core::Common::IResourceLocatorDetails {
public:
    struct Entry {
        std::string guid;
        std::string address;
        std::string type;
        std::string internalId;
        std::optional<std::vector<Engine::Assets::ResourceLocation>> dependencies;
    };

    explicit ListLocator(std::string id) : _id(std::move(id)) {}

    void Add(Entry entry) { _entries.push_back(std::move(entry)); }

    const std::string& LocatorId() const override { return _id; }
    bool Locate(const std::string& key, const std::string& type,
                Engine::Assets::ResourceLocation& out) const override {
        for (const auto& entry : _entries) {
            if (key != entry.guid && key != entry.address) continue;
            if (!type.empty() && type != entry.type) continue;
            out = {key, entry.guid, entry.address, entry.type, entry.internalId, _id};
            return true;
        }
        return false;
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : _entries) keys.push_back(entry.address.empty() ? entry.guid : entry.address);
        return keys;
    }
    const std::vector<Engine::Assets::ResourceLocation>* Dependencies(
        const Engine::Assets::ResourceLocation& location) const override {
        for (const auto& entry : _entries) {
            if (entry.internalId == location.internalId && entry.dependencies) return &*entry.dependencies;
        }
        return nullptr;
    }

private:
    std::string _id;
    std::vector<Entry> _entries;
};

// A clean loop, scene, asset system and template registry per test, and a scratch folder.
class AssetTest : public ::testing::Test {
protected:
    AssetTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Core::Common::AssetSystemToolkit::ResetMapping();
        folder = Engine::Testing::ScratchFolder() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        locator = std::make_shared<ListLocator>("test");
        Engine::Assets::AssetSystem::Instance().AddLocator(locator);
    }
    ~AssetTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Core::Common::AssetSystemToolkit::ResetMapping();
    }

    // A file-backed asset of the kind, found by address and GUID.
    void AddFile(const std::string& guid, const std::string& address, const std::string& type) {
        auto path = folder / (guid.empty() ? "unnamed" : guid);
        std::ofstream(path) << address;
        locator->Add({guid, address, type, path.string(), std::nullopt});
    }

    // Steps frames until what the test started has ended: reads run on worker threads, which
    // a busy machine may hold back for long, so the bound is the wall clock. Returns whether it
    // ended.
    template <class Done>
    bool StepUntil(Done done) {
        return loop.StepUntil(done);
    }

    Engine::Runtime::TestLoop loop;
    std::filesystem::path folder;
    std::shared_ptr<ListLocator> locator;
};

}  // namespace CommonTests
