/*
 * Compares the JSON facade with bare nlohmann on one shared document. MakeProfile builds the
 * object graph once, SharedProfile holds it, and Bytes holds its serialized text; the benchmarks
 * take their input from these two. The Describe templates name the members for the facade, and the
 * same description serves writing and reading. The polymorphic classes have to be registered
 * before the first serialize or parse, which holds because both accessors lead through
 * MakeProfile.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonPolymorphBuilder.h"

// A profile-like document (about 135 KB compact): records keyed by class name through the
// polymorphic dictionary, mapped item lists, level results, quests with polymorphic steps,
// dates, versions and a string storage. The facade writes and reads the objects; nlohmann
// alone parses and dumps the same bytes.
namespace {

using namespace Core::Json;

// Describe hands each member to the visitor under its JSON name. The names are part of the
// document: renaming one changes what is written and what is looked up on reading.
struct ItemRecord {
    template <class V>
    void Describe(V& v) {
        v("Key", _key);
        v("Count", Count);
        v("Spent", Spent);
        v("Expires", Expires);
        v("Tags", Tags);
    }
    std::string Key() const { return _key; }
    std::string _key;
    int Count = 0;
    std::int64_t Spent = 0;
    // Set for every third item only, 124 of the 370, so the document has items with and without a
    // date.
    std::optional<std::chrono::sys_seconds> Expires;
    std::vector<std::string> Tags;
};

struct LevelResult {
    template <class V>
    void Describe(V& v) {
        v("Level", Level);
        v("Stars", Stars);
        v("Time", Time);
        v("Won", Won);
        v("Mode", Mode);
        // The converter is passed explicitly, as it is for the other members whose JSON form is
        // not left to the facade's default.
        v("Position", Position, JsonConverterVector2Int());
    }
    int Level = 0;
    std::uint8_t Stars = 0;
    double Time = 0;
    bool Won = false;
    std::string Mode;
    Engine::Scene::Vec2Int Position;
};

// The virtual base means that a class reaching JsonPolymorphicBase by more than one path still has
// a single copy of it.
class IStep : public virtual JsonPolymorphicBase {};

class CollectStep : public IStep {
public:
    template <class V>
    void Describe(V& v) {
        v("Item", Item);
        v("Goal", Goal);
        v("Progress", Progress);
    }
    std::string Item;
    int Goal = 0;
    int Progress = 0;
};

class WinStep : public IStep {
public:
    template <class V>
    void Describe(V& v) {
        v("Levels", Levels);
        v("Streak", Streak);
    }
    int Levels = 0;
    bool Streak = false;
};

struct Quest {
    template <class V>
    void Describe(V& v) {
        v("Id", Id);
        v("Started", Started);
        // The elements are pointers to the base class, so Polymorph is passed to have the concrete
        // class recorded with each step. Without it a reader could not tell a CollectStep from a
        // WinStep.
        v("Steps", Steps, Polymorph);
    }
    std::string Id;
    std::chrono::sys_seconds Started{};
    std::vector<std::shared_ptr<IStep>> Steps;
};

class Record : public virtual JsonPolymorphicBase {};

class InventoryRecord : public Record {
public:
    template <class V>
    void Describe(V& v) {
        // Written through the mapped-list converter. MakeProfile inserts each item under its own
        // _key, so map key and record agree.
        v("Items", Items, JsonConverterMappedList());
    }
    std::map<std::string, ItemRecord> Items;
};

class LevelRecord : public Record {
public:
    template <class V>
    void Describe(V& v) {
        v("Results", Results);
        v("Best", Best);
    }
    std::vector<LevelResult> Results;
    std::map<std::string, int> Best;
};

class QuestRecord : public Record {
public:
    template <class V>
    void Describe(V& v) {
        v("Quests", Quests);
    }
    std::vector<Quest> Quests;
};

struct Profile {
    template <class V>
    void Describe(V& v) {
        v("UserID", UserID);
        v("UserSeed", UserSeed);
        v("InstallVersion", InstallVersion, JsonConverterVersion());
        v("Timestamp", Timestamp);
        v("Storage", Storage, JsonConverterDictionary());
        v("Records", Records, Polymorph);
    }
    std::string UserID;
    std::int64_t UserSeed = 0;
    Version InstallVersion{1, 4, 2};
    std::chrono::sys_seconds Timestamp{};
    std::map<std::string, std::string> Storage;
    std::map<std::string, std::shared_ptr<Record>> Records;
};

// Registers the five concrete classes, then fills a profile from loop counters and constants
// alone. With no clock and no random numbers, every run measures the same document: 150 storage
// entries, 370 items, 740 results and 150 quests of three steps.
Profile MakeProfile() {
    JsonPolymorphBuilder::Register<CollectStep>("Bench.CollectStep, Bench", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<WinStep>("Bench.WinStep, Bench", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<InventoryRecord>("Bench.InventoryRecord, Bench", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LevelRecord>("Bench.LevelRecord, Bench", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<QuestRecord>("Bench.QuestRecord, Bench", JsonPolymorphAttribute());

    using namespace std::chrono;
    Profile profile;
    profile.UserID = "5b1e6c2a-8f3d-4e1b-9a7c-2d4f6e8a0b1c";
    profile.UserSeed = 1234567890123;
    profile.Timestamp = sys_seconds{seconds{1714566600}};
    for (int i = 0; i < 150; ++i)
        profile.Storage["key_" + std::to_string(i)] = "value number " + std::to_string(i * 7);

    auto inventory = std::make_shared<InventoryRecord>();
    for (int i = 0; i < 370; ++i) {
        ItemRecord item;
        item._key = "item_" + std::to_string(i);
        // For i = 3 this gives Count 9, Spent 3000009, an expiry three hours after the profile's
        // timestamp, and the tags "shop" and "daily".
        item.Count = i * 3;
        item.Spent = i * 1000003LL;
        if (i % 3 == 0) item.Expires = profile.Timestamp + hours{i};
        item.Tags = {"shop", i % 2 ? "daily" : "weekly"};
        inventory->Items.emplace(item._key, item);
    }
    auto levels = std::make_shared<LevelRecord>();
    for (int i = 0; i < 740; ++i) {
        // Aggregate initialization, so the values must follow the member order of LevelResult. For
        // i = 10: level 11, 2 stars, time 16.2, not won, "timed", position (1, -3).
        levels->Results.push_back({i + 1,
                                   static_cast<std::uint8_t>(i % 4),
                                   12.5 + i * 0.37,
                                   i % 5 != 0,
                                   i % 2 ? "classic" : "timed",
                                   {i % 9, -(i % 7)}});
        // Every fourth level, 185 entries. The map sorts its keys as text, so "level_100" comes
        // before "level_12".
        if (i % 4 == 0) levels->Best["level_" + std::to_string(i)] = i * 11;
    }
    auto quests = std::make_shared<QuestRecord>();
    for (int i = 0; i < 150; ++i) {
        Quest quest;
        quest.Id = "quest_" + std::to_string(i);
        quest.Started = profile.Timestamp - hours{i};
        for (int s = 0; s < 3; ++s) {
            // Steps 0 and 2 are CollectStep and step 1 is WinStep, so both classes appear in one
            // list: 300 and 150 in the whole document.
            if (s % 2 == 0) {
                auto step = std::make_shared<CollectStep>();
                step->Item = "item_" + std::to_string(i + s);
                step->Goal = 10 + s;
                step->Progress = s;
                quest.Steps.push_back(step);
            } else {
                auto step = std::make_shared<WinStep>();
                step->Levels = 3;
                step->Streak = true;
                quest.Steps.push_back(step);
            }
        }
        quests->Quests.push_back(std::move(quest));
    }
    profile.Records["InventoryRecord"] = inventory;
    profile.Records["LevelRecord"] = levels;
    profile.Records["QuestRecord"] = quests;
    return profile;
}

// A function-local static: built on the first call, then shared by reference, so the cost of
// building is paid once per process.
const Profile& SharedProfile() {
    static const Profile profile = MakeProfile();
    return profile;
}

// Serializing through SharedProfile makes sure that the classes are registered before any
// benchmark parses this text.
const std::string& Bytes() {
    static const std::string bytes = Json::Serialize(SharedProfile());
    return bytes;
}

// The profile is fetched before the loop. Bytes() is called after it, so serializing the text for
// the byte count is not timed here.
void BM_FacadeSerialize(benchmark::State& state) {
    const Profile& profile = SharedProfile();
    for (auto _ : state) benchmark::DoNotOptimize(Json::Serialize(profile));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

// ordered_json keeps the keys in document order. The tree is parsed before the loop, so only the
// dump is timed.
void BM_NlohmannDumpOrdered(benchmark::State& state) {
    const auto tree = nlohmann::ordered_json::parse(Bytes());
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

// The plain json type keeps object keys sorted in a std::map, so this dump walks a different
// container from the ordered one.
void BM_NlohmannDump(benchmark::State& state) {
    const auto tree = nlohmann::json::parse(Bytes());
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

// Builds a whole Profile, polymorphic records included. The result is a temporary, so its
// destruction is part of each iteration, as in the parse benchmarks below.
void BM_FacadeDeserialize(benchmark::State& state) {
    const std::string& bytes = Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(Json::Deserialize<Profile>(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The overload without a type gives a generic tree and uses no Describe, which separates the
// facade's parsing cost from that of filling objects.
void BM_FacadeParseTree(benchmark::State& state) {
    const std::string& bytes = Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(Json::Deserialize(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_NlohmannParseOrdered(benchmark::State& state) {
    const std::string& bytes = Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& bytes = Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The time means little here; the benchmark exists to report the document's size as a counter.
void BM_DocumentSize(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Bytes().size());
    state.counters["bytes"] = static_cast<double>(Bytes().size());
}

}  // namespace

// Benchmarks run in the order of registration, so in a full run this one comes first and triggers
// the building of the shared document.
BENCHMARK(BM_DocumentSize);
BENCHMARK(BM_FacadeSerialize);
BENCHMARK(BM_NlohmannDumpOrdered);
BENCHMARK(BM_NlohmannDump);
BENCHMARK(BM_FacadeDeserialize);
BENCHMARK(BM_FacadeParseTree);
BENCHMARK(BM_NlohmannParseOrdered);
BENCHMARK(BM_NlohmannParse);

BENCHMARK_MAIN();
