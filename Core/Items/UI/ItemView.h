#pragma once

#include <memory>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {
class Image;
}

namespace Core::Items::UI {

// An item's icon. Setting the item (or a pack, for the picture of the pack's kind) starts
// loading the picture and does not wait; when it arrives the image turns opaque and the
// placeholder (flat shapes drawn until then) is hidden. A failed load is logged and keeps what is
// shown.
class ItemView : public Engine::Scene::Component {
public:
    // In the view's own tree: held weakly.
    void SetImage(const std::shared_ptr<Engine::UI::Image>& image) { _image = image; }
    void SetPlaceholder(const std::shared_ptr<Engine::Scene::GameObject>& placeholder) {
        _placeholder = placeholder;
    }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }
    void SetItem(Core::Interface::Items::ItemReference item);
    void SetPack(Core::Interface::Items::PackPtr pack);

private:
    std::weak_ptr<Engine::UI::Image> _image;
    std::weak_ptr<Engine::Scene::GameObject> _placeholder;
};

}  // namespace Core::Items::UI
