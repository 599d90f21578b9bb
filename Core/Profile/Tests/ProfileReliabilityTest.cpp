// Reliability of the profile file: damaged files on load, printing its figures in one
// "[reliability]" line. Saves killed at random moments are in Slow/ProfileKillTest.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/Json.h"
#include "Core/Profile/Profile.h"
#include "Engine/Random/Generator.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

using Core::Interface::Profile::StorageProfile;
using Core::Profile::Profile;

// A fixed seed gives the same flips on each run, so a reported position can be reproduced.
constexpr std::uint64_t Seed = 20240611;

class DamagedFileTest : public ProfileTest {
protected:
    // KeptAside means a new profile was started and the damaged bytes survive in one
    // Profile.json.corrupt- file. Readable means the file was accepted as an existing profile and
    // no copy was made. Failed covers the rest, including a load that does not succeed.
    enum class Outcome { KeptAside, Readable, Failed };

    // Loads a session over a folder that holds only the given file.
    Outcome LoadFrom(const std::string& bytes) {
        // Copies set aside by an earlier case would otherwise be counted for this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile("Profile.json", bytes);
        ProfileSession session(folder);
        if (!session.Load(loop)) return Outcome::Failed;
        session.StepAndSave(loop);
        const auto kept = FilesStartingWith("Profile.json.corrupt-");
        if (!session.manager->IsInitial()) return kept.empty() ? Outcome::Readable : Outcome::Failed;
        // A fresh profile: the original bytes are kept, the new profile saved beside them.
        if (kept.size() != 1 || ReadFile(kept[0]) != bytes) return Outcome::Failed;
        // With exceptions turned off, parse returns a discarded value for bad text, so a broken
        // save counts as Failed and does not end the whole run.
        const auto saved = nlohmann::ordered_json::parse(ReadFile("Profile.json"), nullptr, false);
        if (saved.is_discarded() || saved["Initial"] != true) return Outcome::Failed;
        return Outcome::KeptAside;
    }

    struct Tally {
        int cases = 0, keptAside = 0, readable = 0, failed = 0;
        void Add(Outcome outcome) {
            ++cases;
            keptAside += outcome == Outcome::KeptAside;
            readable += outcome == Outcome::Readable;
            failed += outcome == Outcome::Failed;
        }
    };
};

TEST_F(DamagedFileTest, ADamagedFileIsKeptAsideAndANewProfileStarts) {
    Core::Profile::ProfileRecordTypes::Register();
    std::string sample;
    {
        Profile profile("sample-user", 1'700'000'000);
        profile.SetSaveID(4);
        profile.SetTimespend(3600);
        auto storage = profile.Get<StorageProfile>();
        storage->Set("haptic", true);
        storage->Set("hard_soft_update_last_version", "1.2.3");
        // The last letter takes two bytes in UTF-8, so cuts and flips can also land inside a
        // character.
        storage->Set("name", "Zoë");
        sample = Core::Json::Json::Serialize(profile);
    }
    // The undamaged sample must load, or the cases below would prove nothing about damage.
    ASSERT_EQ(LoadFrom(sample), Outcome::Readable);

    Tally truncations;
    // The loop stops one byte short of the whole text, so each prefix lacks the closing brace and
    // cannot be valid JSON; length 0 is the empty file.
    for (std::size_t length = 0; length < sample.size(); ++length) {
        const Outcome outcome = LoadFrom(sample.substr(0, length));
        EXPECT_EQ(outcome, Outcome::KeptAside) << "truncated to " << length;
        truncations.Add(outcome);
    }

    Tally flips;
    Engine::Random::Generator random(Seed);
    for (int i = 0; i < 200; ++i) {
        std::string damaged = sample;
        const int position = random.Range(0, static_cast<int>(damaged.size()));
        // The upper bound of Range is exclusive, which keeps the position inside the text and the
        // bit between 0 and 7. A flip can leave valid JSON: bit 0 turns the digit 4 into 5. Both
        // KeptAside and Readable are therefore accepted, and only Failed is an error.
        damaged[position] = static_cast<char>(damaged[position] ^ (1 << random.Range(0, 8)));
        const Outcome outcome = LoadFrom(damaged);
        EXPECT_NE(outcome, Outcome::Failed) << "flip at " << position;
        flips.Add(outcome);
    }

    Tally others;
    std::string badUtf8 = sample;
    // The byte C3 opens a two-byte character, but 28 is an ordinary bracket and cannot continue
    // it.
    badUtf8.replace(badUtf8.find("Zo"), 2, "Z\xC3\x28");  // broken two-byte sequence
    const std::vector<std::string> specials = {
        "",
        std::string(4096, '\0'),
        badUtf8,
        "{\"UserID\":\"\xFF\xFE\"}",
        "{\"UserID\":\"\xC0\xAF\"}",          // overlong encoding
        "{\"UserID\":\"\xE2\x82\"}",          // cut multi-byte sequence
        "\xEF\xBB\xBF{\"UserID\":\"\x80\"}",  // lone continuation byte after a BOM
        std::string(300, '[') + std::string(300, ']'),
    };
    for (const std::string& bytes : specials) {
        const Outcome outcome = LoadFrom(bytes);
        EXPECT_EQ(outcome, Outcome::KeptAside) << "special case " << others.cases;
        others.Add(outcome);
    }

    // The per-case checks are EXPECTs, which do not stop the test, so this line is printed with
    // its failure count even when cases fail.
    std::printf(
        "[reliability] corrupt file on load: sample of %zu bytes; truncations=%d (kept aside %d); seeded "
        "byte "
        "flips=%d (kept aside %d, still a readable profile %d); empty, zero-filled, invalid UTF-8 and too "
        "deep=%d "
        "(kept aside %d); failures=%d\n",
        sample.size(), truncations.cases, truncations.keptAside, flips.cases, flips.keptAside, flips.readable,
        others.cases, others.keptAside, truncations.failed + flips.failed + others.failed);
}

}  // namespace
}  // namespace ProfileTests
