#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Quillon {

// What the goals popup says of a level beyond its goals: the new bot or board piece that
// the level is the first to bring, as a localization key per level number (the number the
// player sees), with the kind it names (the start of its mechanics' class names: "Tank"
// for the tank and its data, "Sprinkler" for sprinklers and their spawners). The tutorials and unlock windows
// explain what they cover; these lines name what nothing else introduces.
class LevelIntros {
public:
    struct Intro {
        int Level = 0;
        std::string Kind;
        std::string Text;
    };

    static constexpr std::string_view Address = "Quillon/LevelIntros";

    LevelIntros() = default;
    explicit LevelIntros(std::vector<Intro> intros) : _intros(std::move(intros)) {}

    // Refuses an entry without a text or with a level below 1, and a level listed twice.
    static LevelIntros FromJson(std::string_view text);
    // The shipped list; none when it is missing (a warning) or refused (an error).
    static LevelIntros FromAsset(std::string_view address = Address);

    // The key of the level's line; empty when the level has none.
    std::string TextFor(int level) const;
    const std::vector<Intro>& Intros() const { return _intros; }

private:
    std::vector<Intro> _intros;
};

}  // namespace Game::Quillon
