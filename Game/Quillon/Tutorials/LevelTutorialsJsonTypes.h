#pragma once

namespace Game::Quillon::Tutorials {

// The config classes of the tutorials of the first levels, by the "__type" the tutorials
// config names them with. Idempotent; call before the tutorials config is read.
class LevelTutorialsJsonTypes {
public:
    LevelTutorialsJsonTypes() = delete;
    static void Register();
};

}  // namespace Game::Quillon::Tutorials
