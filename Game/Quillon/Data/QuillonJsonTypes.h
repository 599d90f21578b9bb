#pragma once

namespace Game::Quillon {

// The closed set of classes that level documents may name: the rules, the level data and
// the stored mechanic records known so far. Idempotent; call before reading a level.
class QuillonJsonTypes {
public:
    static void Register();
};

}  // namespace Game::Quillon
