#pragma once

#include <string>
#include <vector>

#include "Game/Interface/Levels/Difficulty.h"

namespace Game::Quillon {

// The level order as the level tools keep it on the level server: levels by their server
// names. The JSON keys are the member names.
class LevelsGroupRemoteData {
public:
    struct Entry {
        std::string Level;
        bool IsLoop = false;
        Game::Interface::Levels::Difficulty Difficulty = Game::Interface::Levels::Difficulty::Normal;

        template <class V>
        void Describe(V& v) {
            v("Level", Level);
            v("IsLoop", IsLoop);
            v("Difficulty", Difficulty);
        }
    };

    std::vector<Entry> Entries;

    template <class V>
    void Describe(V& v) {
        v("Entries", Entries);
    }
};

}  // namespace Game::Quillon
