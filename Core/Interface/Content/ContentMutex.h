#pragma once

namespace Core::Interface::Content {

// Reasons for which a content model must not be disposed yet; the model only tests the
// whole mask against zero. There is no flag 1.
struct ContentMutex {
    static constexpr int None = 0;
    static constexpr int Usage = 2;
    static constexpr int State = 4;
    static constexpr int Action = 8;
    static constexpr int Reward = 16;
    static constexpr int UI = 32;
    // Set by the level-play state on every loadable model while a level runs.
    static constexpr int CORE = 64;
};

}  // namespace Core::Interface::Content
