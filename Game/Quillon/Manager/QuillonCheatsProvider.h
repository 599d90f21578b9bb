#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Game/Quillon/Manager/QuillonCheatActions.h"

namespace Game::Quillon {

class QuillonGameContext;

// The developer cheats of the level being played: restart, instant win and loss, the level
// seed, and live editing of the process-wide tuning values. Bound in admin builds only.
class QuillonCheatsProvider final : public Core::Admin::ICheatProvider {
public:
    static constexpr std::string_view Header = "Core";
    static constexpr int ListPriority = 2000;

    // The context belongs to the level scene, as does this provider.
    QuillonCheatsProvider(QuillonGameContext& context, QuillonCheatActions actions)
        : _context(context), _actions(std::move(actions)) {}

    // Builds the one list anew on every call, with the values of the moment.
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return -100; }

    // An integer in the whole text, surrounding white space and a sign allowed; none for
    // anything else (also out of range).
    static std::optional<int> ParseInt(std::string_view text);
    static bool IsBlank(std::string_view text);

private:
    QuillonGameContext& _context;
    QuillonCheatActions _actions;
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> _cheats;
};

}  // namespace Game::Quillon
