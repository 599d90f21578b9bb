#pragma once

namespace Game::Quillon::Tutorials {

// Registers the configs of the in-level tutorials for polymorphic JSON under their class
// names ("__type": "BoxTutorialConfig"), so a tutorials config can list them. Call it
// before the tutorials config is read; later calls do nothing.
class QuillonTutorialsJsonTypes {
public:
    static void Register();
};

}  // namespace Game::Quillon::Tutorials
