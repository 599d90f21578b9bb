#pragma once

#include <memory>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/View/Mechanics/DestroyableMechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// A box's skeleton plays one "Unboxing{n}" step for each hit it took, from the durability
// it shows down to the model's, then loops "Idle{n}"; leaving the board it plays
// "Unboxing1" before it goes. Its steps wait in scaled time and end with the view.
class BoxMechanicView final : public MechanicView<BoxMechanic>, public DestroyableMechanicView {
public:
    void SetSkeletonAnimation(const std::shared_ptr<Engine::Animation::SkeletonAnimation>& skeleton) {
        _skeleton = skeleton;
    }
    int CurrentDurability() const { return _currentDurability; }
    void PlayDamageAnimation();
    // Completes once the last unboxing clip has played; the cell view destroys the view then.
    Engine::Tasks::Task<> DestroyViewAsync();

protected:
    void OnModelSet() override;
    void OnModelUnset() override { _connection.Disconnect(); }

private:
    static Engine::Tasks::Task<> UpdateState(std::weak_ptr<BoxMechanicView> weak);

    std::weak_ptr<Engine::Animation::SkeletonAnimation> _skeleton;
    int _currentDurability = 0;
    bool _updating = false;
    Engine::Runtime::Connection _connection;
};

}  // namespace Game::Quillon
