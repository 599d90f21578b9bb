#pragma once

#include <cstddef>
#include <memory>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/UI/Lists/ListView.h"
#include "Game/Leaderboards/View/LeaderboardItem.h"

namespace Game::Leaderboards {

// The list of a leaderboard view: the player's rows take their own template, the other
// participants the common one, any other item the list's default element.
class LeaderboardListView : public Core::UI::ListView {
public:
    void SetTemplates(Core::Common::TemplateReference common, Core::Common::TemplateReference player) {
        _commonReference = std::move(common);
        _playerReference = std::move(player);
    }

    virtual Core::Common::TemplateReference GetAssetReference(
        std::size_t index, const std::shared_ptr<LeaderboardItem>& model) const;
    Engine::Tasks::Task<> Spawn(const LeaderboardItems& models, Engine::Tasks::CancellationToken token = {});

private:
    Core::Common::TemplateReference _commonReference;
    Core::Common::TemplateReference _playerReference;
};

}  // namespace Game::Leaderboards
