// The device preference file as the store reads it at start: every entry as the getters
// see it must survive a save and a new read, and the saved file must read back as itself.

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Prefs/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::Prefs::Preferences;
namespace fs = std::filesystem;

// What the getters answer for one key, with two defaults to tell a stored value from the
// default; floats by their bits, so that NaN compares.
struct Entry {
    std::string key;
    std::string text1, text2;
    int int1 = 0, int2 = 0;
    std::uint32_t float1 = 0, float2 = 0;
    bool operator==(const Entry&) const = default;
};

std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::vector<Entry> Snapshot(const Preferences& prefs) {
    std::vector<Entry> entries;
    for (const std::string& key : prefs.Keys()) {
        if (!prefs.HasKey(key)) Fuzz::Fail("a listed key is not held", key);
        entries.push_back({key, prefs.GetString(key, "\x01"), prefs.GetString(key, "\x02"),
                           prefs.GetInt(key, INT_MIN), prefs.GetInt(key, INT_MAX),
                           Bits(prefs.GetFloat(key, 1.5f)), Bits(prefs.GetFloat(key, -2.5f))});
    }
    return entries;
}

std::string Describe(const std::vector<Entry>& entries) {
    std::ostringstream out;
    for (const Entry& e : entries)
        out << e.key << " s=" << e.text1 << "/" << e.text2 << " i=" << e.int1 << "/" << e.int2
            << " f=" << std::hex << e.float1 << "/" << e.float2 << std::dec << "; ";
    return out.str();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool OnlyTheFile() {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(Fuzz::ScratchFolder())) {
        if (entry.path().filename() != Preferences::FileName) return false;
        ++count;
    }
    return count == 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    const fs::path& folder = Fuzz::ScratchFolder();
    const fs::path file = folder / Preferences::FileName;
    Fuzz::ClearScratchFolder();
    Fuzz::WriteScratchFile(Preferences::FileName, input);

    std::vector<Entry> loaded;
    std::string saved;
    {
        Preferences first(folder);
        // A value set through the API from the input's last bytes rides along.
        if (size >= 8) {
            float value = 0;
            int number = 0;
            std::memcpy(&value, data + size - 8, 4);
            std::memcpy(&number, data + size - 4, 4);
            first.SetFloat("fuzz.float", value);
            first.SetInt("fuzz.int", number);
        }
        loaded = Snapshot(first);
        Fuzz::ClearScratchFolder();
        if (!first.Save()) return 0;  // a damaged file that could not be moved aside
        saved = ReadFile(file);
    }
    std::vector<Entry> reread;
    {
        Preferences second(folder);
        if (!OnlyTheFile()) Fuzz::Fail("the saved preference file was set aside", input, saved);
        reread = Snapshot(second);
        if (reread != loaded)
            Fuzz::Fail("the saved preferences read back differently", Describe(loaded), Describe(reread));
        fs::remove(file);
        if (!second.Save()) Fuzz::Fail("the re-read preferences cannot be saved", saved);
        const std::string again = ReadFile(file);
        if (again != saved) Fuzz::Fail("the re-read preferences save differently", saved, again);
    }
    return 0;
}
