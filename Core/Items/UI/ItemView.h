#pragma once

#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Image;
}

namespace Core::Items::UI {

// An item's icon. Setting the item starts loading its icon and does not wait; the image turns
// opaque when the icon arrives. A failed load is logged and keeps the sprite shown before.
class ItemView : public Engine::Scene::Component {
public:
    // In the view's own tree: held weakly.
    void SetImage(const std::shared_ptr<Engine::UI::Image>& image) { _image = image; }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }
    void SetItem(Core::Interface::Items::ItemReference item);

private:
    std::weak_ptr<Engine::UI::Image> _image;
};

}  // namespace Core::Items::UI
