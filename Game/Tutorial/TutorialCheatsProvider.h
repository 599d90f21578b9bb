#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"

namespace Game::Tutorial {

class TutorialManager;

// The "Tutorial" cheats: "Enabled", "Skip", "Complete All" and the "Reset" group (live
// tutorials first, then completed ones), built anew on every call. Bound in admin builds
// only, in the application container (TutorialInstaller::BindCheats): the manager lives in
// the level scene, so each call acts on the current scene's. Without a manager the list still
// shows the switch (it holds for the next level), and the group is empty.
class TutorialCheatsProvider final : public Core::Admin::ICheatProvider {
public:
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 1000; }

private:
    static std::shared_ptr<TutorialManager> Manager();
};

}  // namespace Game::Tutorial
