#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

class UIVeil;

// Stacks the veils of the shown views so that only the top one is tinted: a veil shown over
// another starts at the other's tint while the other turns transparent at once, and hiding
// the top veil hands the tint straight back, so the screen never flashes. A veil shown twice
// or hidden unshown is ignored. A state change empties the stack (the veils go with their
// views). Veils are held weakly: they live in their views. Main thread only.
class UIVeilManager final : public Core::Interface::GameState::IGameStateContainer {
public:
    Engine::Tasks::Task<> Show(const std::shared_ptr<UIVeil>& veil, bool instant = false);
    Engine::Tasks::Task<> Hide(const std::shared_ptr<UIVeil>& veil, bool instant = false);

    void Clear() override { _list.clear(); }

    // The veils of the stack that still exist, the top one last.
    std::vector<std::shared_ptr<UIVeil>> Veils() const;

private:
    std::shared_ptr<UIVeil> Top();

    std::vector<std::weak_ptr<UIVeil>> _list;
};

}  // namespace Core::UI
