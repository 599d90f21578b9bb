#pragma once

#include <memory>
#include <string>

namespace Core::Items {
class ItemAsset;
}
namespace Engine::UI {
class Image;
}

namespace Core::Items::UI {

// What the pack views share: an item's sprite variant on an image.
class PackSprite {
public:
    PackSprite() = delete;

    // The sprite data of that id on the image: its sprite when it has one, the native size when
    // it asks for it, and its scale unless that is zero. A missing item or image changes nothing.
    static void Apply(const std::shared_ptr<Engine::UI::Image>& image, const std::shared_ptr<ItemAsset>& item,
                      const std::string& spriteID);
};

}  // namespace Core::Items::UI
