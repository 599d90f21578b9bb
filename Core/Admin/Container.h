#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

// A replaceable set of controls (a provider swaps its content when its data changes).
class Container : public CheatItem {
public:
    explicit Container(std::vector<std::shared_ptr<CheatItem>> cheats = {}) : _cheats(std::move(cheats)) {}

    std::string_view Template() const override { return "Container"; }
    CheatAction Execute(const CheatData&) override { return CheatAction::None; }

    const std::vector<std::shared_ptr<CheatItem>>& Cheats() const { return _cheats; }
    // Replaces the controls, then reports through Updated.
    void Update(std::vector<std::shared_ptr<CheatItem>> cheats) {
        _cheats = std::move(cheats);
        if (Updated) Updated();
    }

    std::function<void()> Updated;

private:
    std::vector<std::shared_ptr<CheatItem>> _cheats;
};

}  // namespace Core::Admin
