#pragma once

#include <memory>
#include <vector>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Fly {

// One leg of a flight; documents name the kind ("__type", see FlyJsonTypes). Processors are shared by every
// flight of their animation, so a call keeps everything it needs in itself.
class IFlyProcessor : public virtual Core::Json::JsonPolymorphicBase {
public:
    using TargetPtr = std::shared_ptr<Core::Lerp::IAnimationTarget>;

    virtual ~IFlyProcessor() = default;

    virtual bool Active() const = 0;
    // Moves the projectile over this leg; the result is where the leg left it, the start
    // of the next leg.
    virtual Engine::Tasks::Task<TargetPtr> Play(std::shared_ptr<Engine::Scene::GameObject> instance,
                                                TargetPtr from, TargetPtr to, int index,
                                                Engine::Tasks::CancellationToken token) = 0;
};

// A chain of legs; null stands for no chain at all.
using FlyProcessorList = std::shared_ptr<const std::vector<std::shared_ptr<IFlyProcessor>>>;

}  // namespace Core::Fly
