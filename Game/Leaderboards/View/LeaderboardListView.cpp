#include "Game/Leaderboards/View/LeaderboardListView.h"

#include <algorithm>
#include <any>
#include <vector>

namespace Game::Leaderboards {

Core::Common::TemplateReference LeaderboardListView::GetAssetReference(
    std::size_t, const std::shared_ptr<LeaderboardItem>& model) const {
    if (auto user = std::dynamic_pointer_cast<LeaderboardUser>(model))
        return user->IsPlayer ? _playerReference : _commonReference;
    return ElementTemplate();
}

Engine::Tasks::Task<> LeaderboardListView::Spawn(const LeaderboardItems& models,
                                                 Engine::Tasks::CancellationToken token) {
    std::vector<std::any> packed(models.begin(), models.end());
    auto self = SharedFromThis<LeaderboardListView>();
    // The chooser outlives this call inside the fill; it holds the list and its own copy.
    Factory factory = [self, models](const std::any& model) {
        const auto& item = std::any_cast<const std::shared_ptr<LeaderboardItem>&>(model);
        const auto found = std::find(models.begin(), models.end(), item);
        return self->GetAssetReference(static_cast<std::size_t>(found - models.begin()), item);
    };
    return Reconcile(std::move(packed), std::move(factory), "LeaderboardItem, LeaderboardUserView",
                     std::move(token));
}

}  // namespace Game::Leaderboards
