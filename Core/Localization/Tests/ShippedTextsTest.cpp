#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Interface/Localization/Locale.h"
#include "Core/Localization/LocalizationSettingsInstaller.h"
#include "Core/Localization/LocalizationTable.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Testing/TestPaths.h"

// Every key the shipped game can show has a text in the shipped tables of English and Russian.
//
// The keys are found by rule rather than listed by hand:
// - Code: in the shipping sources (Core, Game, Apps and Tools, outside Tests folders), every
//   string literal outside comments that is shaped like a key: words of letters, digits and
//   "_" joined by dots, the first word beginning with a small letter ("button.ok"). File
//   names ("catalog.json"), bundle ids ("com.example.cleaner"), host names under the reserved
//   "example" domain ("attribution.example"), platform permission names
//   ("android.permission.…") and the ids of the roots features inject views into (`Roots`)
//   have that shape too and are not keys.
// - A literal of that shape that ends in a dot ("core.difficulty.") starts a key the code
//   builds at run time: it must stand in `Built` with the parts the code appends. A key-shaped
//   literal listed in `Built` is a base key: only the keys built from it are looked up.
// - Keys without a dot are literals that match one of `Undotted`.
// - Content: in the JSON documents, every string value of the dotted key shape, and the values
//   of the members that name keys (`KeyMembers`, by file).
namespace {

namespace fs = std::filesystem;
using Core::Interface::Localization::Locale;

const std::set<std::string> FileExtensions{"json", "jsonl", "txt", "wav", "png", "font", "keystore"};

const std::map<std::string, std::vector<std::string>> Built{
    // The goals popup's difficulty badge, by difficulty name.
    {"core.difficulty.", {"Normal", "Hard", "SuperHard", "Bonus"}},
    // The lose screen's reason caption, by lose reason name.
    {"core.loseScreen.reason.",
     {"Undefined", "Forced", "OutOfSpace", "NoRevive", "ForceRetry", "Retry", "LoseProgress"}},
    // A goal's line in words, by goal kind; a countable goal with a target of 1 takes ".one".
    {"core.goal.",
     {"FillGoal",
      "EnemiesKilledGoal",
      "EnemiesKilledGoal.one",
      "SprinklerBotGoal",
      "SprinklerBotGoal.one",
      "MosquitoBotGoal",
      "MosquitoBotGoal.one",
      "CompetitorBotGoal",
      "CompetitorBotGoal.one",
      "CherryGoal",
      "CherryGoal.one",
      "SpeedUpGoal",
      "SpeedUpGoal.one",
      "PaintBucketGoal",
      "PaintBucketGoal.one",
      "StopBlockersGoal",
      "StopBlockersGoal.one",
      "StopBotGoal",
      "StopBotGoal.one",
      "BoxGoal",
      "BoxGoal.one",
      "CarpetGoal",
      "CarpetGoal.one"}},
    // The win streak's notifications: a base key with its title and text.
    {"winstreak.notif1", {".header", ".desc"}},
    {"winstreak.notif2", {".header", ".desc"}},
    {"winstreak.notif3", {".header", ".desc"}},
    // The daily quests' notifications, likewise.
    {"dailyquest.notif.01", {".header", ".desc"}},
    {"dailyquest.notif.02", {".header", ".desc"}},
};

// Where features put their views into a screen: ids, never shown.
const std::set<std::string> Roots{"bank.features", "winscreen.top"};

// The developer panel's names of the test notifications: ids, never shown.
const std::set<std::string> DeveloperIds{
    "notification.winstreak.start", "notification.winstreak.finish01", "notification.winstreak.finish02",
    "notification.dailyquest.has_reward", "notification.dailyquest.quests_updated"};

const std::vector<std::regex> Undotted{std::regex("loading_hint_[0-9]+")};

const std::map<std::string, std::set<std::string>> KeyMembers{
    {"FeatureUnlock/FeatureUnlockSettings.json", {"FeatureName", "Name", "Description"}},
    {"Tutorials/TutorialsConfig.json", {"_hint"}},
    {"Lives/LivesConfig.json", {"_title", "_text"}},
};

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A text's shape: one word of letters, digits and "_" that begins with a small letter
// ("loading_hint_1"), such words joined by dots ("button.ok"), or joined and ending in a dot
// ("core.difficulty."); anything else is none.
enum class Shape { None, Word, Key, Prefix };

Shape ShapeOf(const std::string& text) {
    if (text.empty() || !std::islower(static_cast<unsigned char>(text[0]))) return Shape::None;
    bool dotted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (text[i - 1] == '.') return Shape::None;
            dotted = true;
        } else if (!IsWordChar(text[i])) {
            return Shape::None;
        }
    }
    if (!dotted) return Shape::Word;
    return text.back() == '.' ? Shape::Prefix : Shape::Key;
}

// The contents of the string literals of a C++ source, outside comments; escapes are kept as
// written (a key has none).
std::vector<std::string> StringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    const std::size_t n = source.size();
    std::size_t i = 0;
    auto quoted = [&](char quote) {
        std::string text;
        for (++i; i < n && source[i] != quote; ++i) {
            if (source[i] == '\\' && i + 1 < n) text += source[i++];
            text += source[i];
        }
        ++i;
        return text;
    };
    while (i < n) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, whose "'" separates digits.
            while (i < n && (IsWordChar(source[i]) || source[i] == '.' || source[i] == '\'')) ++i;
        } else if (IsWordChar(c)) {
            const std::size_t start = i;
            while (i < n && IsWordChar(source[i])) ++i;
            const std::string word = source.substr(start, i - start);
            const bool raw = word == "R" || word == "u8R" || word == "LR" || word == "uR" || word == "UR";
            if (raw && i < n && source[i] == '"') {
                const std::size_t open = source.find('(', i);
                const std::string end = ")" + source.substr(i + 1, open - i - 1) + "\"";
                const std::size_t close = source.find(end, open);
                literals.push_back(source.substr(open + 1, close - open - 1));
                i = close + end.size();
            }
        } else if (c == '"') {
            literals.push_back(quoted('"'));
        } else if (c == '\'') {
            quoted('\'');
        } else {
            ++i;
        }
    }
    return literals;
}

bool IsKey(const std::string& literal) {
    if (ShapeOf(literal) != Shape::Key) return false;
    const std::string last = literal.substr(literal.rfind('.') + 1);
    return !FileExtensions.contains(last) && last != "example" && !literal.starts_with("com.") &&
           !literal.starts_with("android.") && !Roots.contains(literal) && !DeveloperIds.contains(literal);
}

struct Found {
    // Key to the first file that names it.
    std::map<std::string, std::string> keys;
    std::vector<std::string> unlistedPrefixes;

    void Add(const std::string& key, const fs::path& where) { keys.emplace(key, where.generic_string()); }
};

void ScanCode(const fs::path& root, Found& found) {
    for (const char* folder : {"Core", "Game", "Apps", "Tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            const auto relative = path.lexically_relative(root);
            if (std::find(relative.begin(), relative.end(), fs::path("Tests")) != relative.end()) continue;
            for (const auto& literal : StringLiterals(Read(path))) {
                const Shape shape = ShapeOf(literal);
                if (auto base = Built.find(literal); base != Built.end() && shape != Shape::Prefix) {
                    // A base key: the code appends the listed parts to it.
                    for (const auto& part : base->second) found.Add(literal + part, relative);
                } else if (IsKey(literal)) {
                    found.Add(literal, relative);
                } else if (shape == Shape::Prefix) {
                    if (auto built = Built.find(literal); built != Built.end())
                        for (const auto& part : built->second) found.Add(literal + part, relative);
                    else
                        found.unlistedPrefixes.push_back(literal + " (" + relative.generic_string() + ")");
                } else if (shape == Shape::Word &&
                           std::any_of(Undotted.begin(), Undotted.end(),
                                       [&](const std::regex& r) { return std::regex_match(literal, r); })) {
                    found.Add(literal, relative);
                }
            }
        }
    }
}

void ScanJson(const nlohmann::json& value, const std::set<std::string>& members, const std::string& member,
              const fs::path& where, Found& found) {
    if (value.is_object()) {
        for (const auto& [name, item] : value.items()) ScanJson(item, members, name, where, found);
    } else if (value.is_array()) {
        for (const auto& item : value) ScanJson(item, members, member, where, found);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (IsKey(text) || (!text.empty() && members.contains(member))) found.Add(text, where);
    }
}

void ScanContent(const fs::path& content, Found& found) {
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto relative = entry.path().lexically_relative(content).generic_string();
        if (relative == "catalog.json") continue;
        const auto members = KeyMembers.find(relative);
        ScanJson(nlohmann::json::parse(Read(entry.path())),
                 members == KeyMembers.end() ? std::set<std::string>{} : members->second, {},
                 fs::path("Content") / relative, found);
    }
}

class ShippedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        ASSERT_TRUE(assets.LoadBundle((root / "Content").string(), &error)) << error;
    }
    void TearDown() override { Engine::Assets::AssetSystem::Instance().Reset(); }

    // The keys of the catalogue's tables of one locale, as the game reads them.
    std::set<std::string> Table(Locale locale, Core::Localization::LocalizationTable& table) {
        std::set<std::string> keys;
        const auto catalog =
            Core::Localization::LocalizationSettingsInstaller::FromAsset("Localization/LocalizationSettings")
                .GetCatalog();
        EXPECT_TRUE(catalog && !catalog->Configs.empty());
        if (!catalog) return keys;
        for (const auto& config : catalog->Configs) {
            const auto* data = config.Get(locale);
            EXPECT_TRUE(data && data->Locale == locale) << config.ID << " has no table in this locale";
            if (!data || data->Locale != locale) continue;
            Engine::Assets::ResourceLocation location;
            EXPECT_TRUE(
                Engine::Assets::AssetSystem::Instance().Locate(data->Asset.RuntimeKey(), "text", location))
                << data->Asset.RuntimeKey();
            if (auto parsed = table.Parse(Read(location.internalId)))
                keys.insert(parsed->begin(), parsed->end());
        }
        return keys;
    }

    const fs::path root = GAME_SOURCE_DIR;
};

TEST_F(ShippedTextsTest, EveryKeyTheGameCanShowHasATextInEnglishAndRussian) {
    Found found;
    ScanCode(root, found);
    ScanContent(root / "Content", found);
    EXPECT_TRUE(found.unlistedPrefixes.empty())
        << "keys built at run time from these, list their parts in Built: "
        << ::testing::PrintToString(found.unlistedPrefixes);
    // Each way of naming a key is seen: a default member text, a built key, an undotted key
    // and a content member.
    for (const char* key : {"button.ok", "core.loseScreen.reason.OutOfSpace", "loading_hint_1",
                            "tutorial.hint.box", "feature_trick_slowdown"})
        EXPECT_TRUE(found.keys.contains(key)) << key;

    Core::Localization::LocalizationTable english, russian;
    const auto englishKeys = Table(Locale::EN, english);
    const auto russianKeys = Table(Locale::RU, russian);
    EXPECT_EQ(englishKeys, russianKeys) << "the two languages hold the same keys";
    for (const auto& [key, where] : found.keys) {
        EXPECT_NE(english.Find(key), nullptr) << "no English text for \"" << key << "\" (" << where << ")";
        EXPECT_NE(russian.Find(key), nullptr) << "no Russian text for \"" << key << "\" (" << where << ")";
    }
}

}  // namespace
