/*
 * Reads the level intros from JSON and finds the line for a level. FromAsset passes the text to
 * FromJson, which parses it into the Stored types, checks the entries and copies them into the
 * public Intro.
 */
#include "Game/Quillon/UI/Notices/LevelIntros.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::Quillon {

namespace {

struct StoredIntro {
    int Level = 0;
    std::string Kind;
    std::string Text;

    template <class V>
    void Describe(V& v) {
        v("Level", Level);
        v("Kind", Kind);
        v("Text", Text);
    }
};

struct StoredIntros {
    std::vector<StoredIntro> Intros;

    template <class V>
    void Describe(V& v) {
        v("Intros", Intros);
    }
};

}  // namespace

LevelIntros LevelIntros::FromJson(std::string_view text) {
    const auto stored = Core::Json::Json::Deserialize<StoredIntros>(text);
    std::vector<Intro> intros;
    std::set<int> levels;
    for (const StoredIntro& entry : stored.Intros) {
        // One bad entry throws and so refuses the whole list. The default level 0 fails here too.
        if (entry.Level < 1)
            throw std::invalid_argument(fmt::format("A level intro for level {}", entry.Level));
        if (entry.Text.empty())
            throw std::invalid_argument(fmt::format("The level intro of level {} has no text", entry.Level));
        // The insert reports false for a level already in the set: with levels 5, 9, 5 the third
        // entry throws.
        if (!levels.insert(entry.Level).second)
            throw std::invalid_argument(fmt::format("Level {} has two intros", entry.Level));
        intros.push_back({entry.Level, entry.Kind, entry.Text});
    }
    return LevelIntros(std::move(intros));
}

LevelIntros LevelIntros::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[LevelIntros]", false, LevelIntros(),
                                        [](const std::string& text) { return FromJson(text); });
}

std::string LevelIntros::TextFor(int level) const {
    // FromJson lets through one entry per level; in a list given straight to the constructor the
    // first match wins.
    for (const Intro& intro : _intros)
        if (intro.Level == level) return intro.Text;
    return {};
}

}  // namespace Game::Quillon
