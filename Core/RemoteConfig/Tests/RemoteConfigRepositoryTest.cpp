/*
 * Exercises the repository against an in-memory manifest, from raw parameters to typed values and
 * from the manifest signal to the one for features. The fixture shares its manifest object with
 * the repository, so Install changes what the next read sees without any notice. It passes no
 * dispatcher, so its tests cover reads only; the last test builds a container with an event layer
 * to cover the announcement. Captured logs tell a failed conversion from a plain miss.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/ManifestEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Quorrel/IManifestParameters.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/RemoteConfig/RemoteConfig.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Core/RemoteConfig/RemoteConfigInstaller.h"
#include "Core/RemoteConfig/RemoteConfigRepository.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"

using Core::Interface::RemoteConfig::IRemoteConfigRepository;
using Core::RemoteConfig::RemoteConfigRepository;

namespace {

// An in-memory parameter source. A returned pointer refers into parameters, so it is valid only
// until they are replaced or changed.
class FakeManifest : public Core::Interface::Quorrel::IManifestParameters {
public:
    // None: no manifest installed.
    std::optional<nlohmann::ordered_json> parameters;

    const nlohmann::ordered_json* FindParameter(std::string_view key) const override {
        // A document that is not an object has no keys, so lookups miss just as they do with no
        // manifest.
        if (!parameters || !parameters->is_object()) return nullptr;
        auto found = parameters->find(std::string(key));
        return found == parameters->end() ? nullptr : &*found;
    }
};

// The declared type of the object reads below. Its template argument stays RewardConfig for the
// derived class too, so an override is held there as a RewardConfig pointer.
class RewardConfig : public Core::RemoteConfig::RemoteConfig<RewardConfig> {
public:
    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("Coins", Coins);
    }
    int Coins = 1;
};

class BigRewardConfig final : public RewardConfig {
public:
    template <class V>
    void Describe(V& v) {
        // Calling the direct parent brings in both "Hash" and "Coins"; calling
        // HashObject::Describe here would leave out "Coins".
        RewardConfig::Describe(v);
        v("Bonus", Bonus);
    }
    int Bonus = 0;
};

class RepositoryTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so that the "$type" text of the "Big" entry
    // is known by the time it is read.
    static void SetUpTestSuite() {
        Core::Json::JsonPolymorphBuilder::Register<BigRewardConfig>("Tests.BigRewardConfig, Tests");
    }

    void Install(const char* json) { manifest->parameters = nlohmann::ordered_json::parse(json); }

    // Must stay above repository: members are initialized in the order of declaration, and the
    // repository is constructed from this pointer.
    std::shared_ptr<FakeManifest> manifest = std::make_shared<FakeManifest>();
    RemoteConfigRepository repository{nullptr, manifest};
};

}  // namespace

TEST_F(RepositoryTest, WithoutManifestEveryReadGivesTheDefault) {
    int value = 7;
    EXPECT_FALSE(repository.TryGet("Limit", value));
    // A failed TryGet resets its output, here from 7 to 0, so a caller cannot rely on the earlier
    // value surviving.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(repository.Get("Limit", 3), 3);
    Install(R"({"Limit": 5})");
    // An empty key is turned away before the manifest is asked, even with one installed.
    EXPECT_FALSE(repository.TryGet("", value));
    EXPECT_EQ(repository.Get("Other", 3), 3);
}

TEST_F(RepositoryTest, PlainValuesConvertToTheAskedType) {
    Install(
        R"({"Five": 5, "FiveText": " 5 ", "Flag": true, "Name": "gold", "Ratio": 0.5, "Big": 3000000000})");
    EXPECT_EQ(repository.Get("Five", 0), 5);
    // Conversion runs both ways: the number 5 gives the text "5", and the text " 5 " gives 5 with
    // its blanks ignored.
    EXPECT_EQ(repository.Get<std::string>("Five", ""), "5");
    EXPECT_EQ(repository.Get("FiveText", 0), 5);
    EXPECT_EQ(repository.Get("Flag", false), true);
    EXPECT_EQ(repository.Get<std::string>("Name", ""), "gold");
    EXPECT_DOUBLE_EQ(repository.Get("Ratio", 0.0), 0.5);
    // 3000000000 is above 2147483647, the largest 32-bit int, but fits std::int64_t; the same key
    // is read as an int below.
    EXPECT_EQ(repository.Get<std::int64_t>("Big", 0), 3000000000);

    Engine::Log::LogCapture log;
    // Out of range and not a number: logged, and the default.
    EXPECT_EQ(repository.Get("Big", -1), -1);
    EXPECT_EQ(repository.Get("Name", -1), -1);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 2u);
}

TEST_F(RepositoryTest, NullGivesAnEmptyValueArraysGiveNothing) {
    Install(R"({"Off": null, "List": [1, 2]})");
    // The fallback is not null, so the two outcomes of Get can be told apart: null means the value
    // was read, the fallback means nothing was.
    auto fallback = std::make_shared<RewardConfig>();
    std::shared_ptr<RewardConfig> config = fallback;
    // The true result separates a stored null from a missing key, which a null pointer alone could
    // not do.
    EXPECT_TRUE(repository.TryGet("Off", config));
    EXPECT_EQ(config, nullptr);
    // So Get returns none rather than its default.
    EXPECT_EQ(repository.Get("Off", fallback), nullptr);

    Engine::Log::LogCapture log;
    EXPECT_EQ(repository.Get("List", fallback), fallback);
    EXPECT_EQ(repository.Get("List", 4), 4);
    EXPECT_TRUE(log.Texts().empty());  // an array is no error
}

TEST_F(RepositoryTest, ObjectsAreReadAsTheClassTheClosedRegistryKnows) {
    // One entry for each path: no type name, a registered one, an unregistered one, and a member
    // that cannot be converted.
    Install(R"({
        "Reward": {"Hash": "h1", "Coins": 7},
        "Big": {"$type": "Tests.BigRewardConfig, Tests", "Coins": 2, "Bonus": 9},
        "Unknown": {"$type": "System.Diagnostics.Process, System", "Coins": 3},
        "Broken": {"Coins": "many"}
    })");
    auto reward = repository.Get<std::shared_ptr<RewardConfig>>("Reward", nullptr);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Coins, 7);
    EXPECT_EQ(reward->Hash(), "h1");

    // The cast succeeds only if the object was created as BigRewardConfig, although the read asked
    // for RewardConfig.
    auto big = std::dynamic_pointer_cast<BigRewardConfig>(
        repository.Get<std::shared_ptr<RewardConfig>>("Big", nullptr));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Bonus, 9);

    // A class the registry does not know is never created: the declared class is read.
    auto unknown = repository.Get<std::shared_ptr<RewardConfig>>("Unknown", nullptr);
    ASSERT_NE(unknown, nullptr);
    // typeid on the dereferenced pointer gives the class of the object itself, so a derived object
    // would fail here.
    EXPECT_EQ(typeid(*unknown), typeid(RewardConfig));
    EXPECT_EQ(unknown->Coins, 3);

    Engine::Log::LogCapture log;
    // "many" cannot become an int. The exception drops the whole object, so the result is the
    // default and not a RewardConfig with Coins at 1.
    EXPECT_EQ(repository.Get<std::shared_ptr<RewardConfig>>("Broken", nullptr), nullptr);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u);
}

namespace {

// Records the order in which the two signals reach it, which is what the test compares.
class UpdateListener : public Engine::Container::IInjectable,
                       public Core::Events::HandlesEvents<UpdateListener> {
public:
    void Inject(Engine::Container::Injector&) override {}
    void OnManifest() { seen.push_back("manifest"); }
    void OnRemoteConfig() { seen.push_back("remote"); }
    static void DeclareHandlers(Core::Events::HandlerTable<UpdateListener>& t) {
        t.On(Core::Events::ManifestEventSignal::UPDATE, &UpdateListener::OnManifest, 1);
        t.On(Core::RemoteConfig::RemoteConfigEvent::UPDATE, &UpdateListener::OnRemoteConfig);
    }
    std::vector<std::string> seen;
};

}  // namespace

TEST(RemoteConfigInstallerTest, AnInstalledManifestIsReannouncedInsideItsOwnDispatch) {
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    auto manifest = std::make_shared<FakeManifest>();
    // The repository's Inject asks for this interface, so it is bound before anything is resolved.
    root->Bind<Core::Interface::Quorrel::IManifestParameters>().FromInstance(manifest);
    Core::RemoteConfig::RemoteConfigInstaller installer;
    root->Install(installer);
    root->ResolveRoots();
    auto listener = root->Instantiate<UpdateListener>();
    auto repository = root->Resolve<IRemoteConfigRepository>();
    // Both bound types must give the same object, as AsSingle asks.
    EXPECT_EQ(root->Resolve<RemoteConfigRepository>().get(), repository.get());

    // The parameters are in place before the signal goes out, because features re-read their keys
    // inside that dispatch.
    manifest->parameters = nlohmann::ordered_json::parse(R"({"Limit": 4})");
    Core::Events::SignalEvent update(Core::Events::ManifestEventSignal::UPDATE);
    dispatcher->Dispatch(update);
    // The repository's handler (priority 0) dispatches before the listener's own manifest
    // handler (priority 1) runs.
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"remote", "manifest"}));
    EXPECT_EQ(repository->Get("Limit", 0), 4);
    root->Teardown();
}
