#pragma once

#include <utility>

#include "Core/Interface/Items/ItemReference.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

// The settings of a tutorial that teaches one trick: the trick's item and the angle of the
// hand that points at its button, in degrees.
class TrickTutorialScriptConfig : public Game::Tutorial::TutorialScriptConfig {
public:
    const Core::Interface::Items::ItemReference& TrickItem() const { return _trickItem; }
    void SetTrickItem(Core::Interface::Items::ItemReference item) { _trickItem = std::move(item); }
    float HandRotation() const { return _handRotation; }
    void SetHandRotation(float degrees) { _handRotation = degrees; }

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
        v("_trickItem", _trickItem);
        v("_handRotation", _handRotation);
    }

private:
    Core::Interface::Items::ItemReference _trickItem;
    float _handRotation = 0.f;
};

}  // namespace Game::Quillon::Tutorials
