#pragma once

#include <memory>

#include "Core/Interface/Items/IPack.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Image.h"

namespace Core::Fly {

// Shows the flown item's icon on a projectile.
class ProjectileItemView final : public Engine::Scene::Component {
public:
    // Fails only as loading the icon fails.
    Engine::Tasks::Task<> Initialize(Core::Interface::Items::ConstPackPtr pack,
                                     Engine::Tasks::CancellationToken token);

    void SetImage(const std::shared_ptr<Engine::UI::Image>& image) { _image = image; }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }

private:
    // Weak: it may sit on this same object, which owns this component.
    std::weak_ptr<Engine::UI::Image> _image;
};

}  // namespace Core::Fly
