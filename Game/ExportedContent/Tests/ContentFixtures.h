/*
 * Provides the small concrete content classes that the loader and manager tests share. A
 * TestConfig names the record list, record and model by string, and RegisterTestTypes makes those
 * names known to the JSON builder and the content factory, so a suite has to call it before it
 * loads any config. TestModel lets a test steer initialisation and count the callbacks.
 * MakeCampaign builds a campaign whose times are relative to now.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Quorrel/Campaign.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/ExportedContent/ContentProfile.h"
#include "Game/ExportedContent/ContentRecordProfile.h"
#include "Game/ExportedContent/ContentTracker.h"

namespace Game::ExportedContent::Testing {

class TestTracker final : public ContentTracker {
public:
    std::string GetEvent(const std::string& step) const override { return "t_" + step; }
};

// The three names tie a config to its classes: "TestRecord" and "TestModel" must match the keys
// used in RegisterTestTypes. The model name is also a JSON field, so a served config can choose
// another model, such as "FailingModel".
class TestConfig final : public ContentConfig {
public:
    std::string ProfileType() const override { return "TestRecordProfile"; }
    std::string RecordType() const override { return "TestRecord"; }
    std::string ModelType() const override { return _model; }
    void SetEternal(bool eternal) { _eternal = eternal; }
    template <class V>
    void Describe(V& v) {
        ContentConfig::Describe(v);
        v("_model", _model);
    }

private:
    std::string _model = "TestModel";
};

// Builds a campaign without a catalog address; the fixtures copy it and add one. With the default
// 3600 the last two distribution times are now + 3600 and now + 7210, and the doubling plus 10
// keeps the last one later than the main one even for an argument of 0.
inline std::shared_ptr<Core::Quorrel::Campaign> MakeCampaign(
    std::string id, std::int32_t version = 1, std::int64_t mainTillFromNow = 3600,
    Core::Quorrel::QuorrelStatus status = Core::Quorrel::QuorrelStatus::ACTIVE, std::string bundle = "bundle",
    std::string type = "Test", std::int32_t generation = 1) {
    const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
    return std::make_shared<Core::Quorrel::Campaign>(
        std::move(id), std::move(type), std::move(bundle), generation, version, std::nullopt, status,
        Core::Quorrel::Distribution("dated", 0, 0, now + mainTillFromNow, now + 2 * mainTillFromNow + 10));
}

class TestModel : public ContentModel {
public:
    using ContentModel::ContentModel;

    std::shared_ptr<TestTracker> tracker;
    // While set, initialisation hangs until the test completes the source, and the result is then
    // the source's value instead of ready.
    std::shared_ptr<Engine::Tasks::CompletionSource<bool>> gate;  // held OnInitialize
    bool ready = true;
    int completions = 0;
    int activations = 0;

protected:
    ContentTracker* Tracker() override { return tracker.get(); }
    Engine::Tasks::Task<bool> OnInitialize() override {
        if (!gate) co_return ready;
        // The local copy keeps the source alive across the suspension, even if the test resets or
        // replaces gate in the meantime.
        auto source = gate;
        const bool result = co_await source->Task();
        co_return result;
    }
    void OnActivate() override { ++activations; }
    void OnComplete(ContentStatus) override { ++completions; }
    void Log(const std::string& message) const override { Engine::Log::Info("[T] " + message); }
    void LogWarning(const std::string& message) const override { Engine::Log::Warning("[T] " + message); }
};

class TestRecord final : public ContentRecord {
public:
    TestRecord() = default;
    explicit TestRecord(std::string id) : ContentRecord(std::move(id)) {}
};

// A valid content record that is no TestRecord, so the cast in ContentRecordProfile::Add fails and
// TestRecordProfile refuses it.
class OtherRecord final : public ContentRecord {
public:
    OtherRecord() = default;
    explicit OtherRecord(std::string id) : ContentRecord(std::move(id)) {}
};

class TestRecordProfile final : public ContentRecordProfile<ContentRecord, TestRecord> {
public:
    RecordList& Records() override { return _records; }
    // Counts the Erase hook, which goes up by one for each successful Add and stays put for a
    // refused one.
    int erased = 0;
    template <class V>
    void Describe(V& v) {
        v("Records", _records);
    }

protected:
    void Erase() override { ++erased; }

private:
    RecordList _records;
};

class TestContentProfile final : public ContentRecordLists<ContentRecord> {};

// Initialises at once with false, as long as no gate is set. It needs its own class because a
// config can pick a model only by its registered name.
class FailingModel final : public TestModel {
public:
    FailingModel(std::shared_ptr<Core::Quorrel::Campaign> campaign, std::shared_ptr<ContentConfig> config,
                 std::shared_ptr<ContentRecord> record)
        : TestModel(std::move(campaign), std::move(config), std::move(record)) {
        ready = false;
    }
};

// Once per test program: the registries are closed and a key registered twice breaks them.
inline void RegisterTestTypes() {
    // A function-local static in an inline function is one object for the whole program, so suites
    // in different source files share this flag.
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<TestRecordProfile>("Tests.TestRecordProfile, Tests",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TestContentProfile>("Tests.TestContentProfile, Tests",
                                                           JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TestConfig>("Tests.TestConfig, Tests", JsonPolymorphAttribute());
        ContentFactory::RegisterRecord<TestRecord>("TestRecord");
        ContentFactory::RegisterModel<TestModel>("TestModel");
        ContentFactory::RegisterModel<FailingModel>("FailingModel");
    });
}

}  // namespace Game::ExportedContent::Testing
