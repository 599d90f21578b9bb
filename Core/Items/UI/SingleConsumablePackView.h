#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/Format.h"
#include "Core/Interface/Items/IPack.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {
class Anchor;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Items::UI {

// One pack of an item (a price, a booster's stock): the item's sprite of `_spriteID`, the
// formatted amount, and the pack anchor "pack_" + the item's GUID that its flights start from.
class SingleConsumablePackView : public Engine::Scene::Component {
public:
    static constexpr const char* AnchorPrefix = "pack_";

    // The parts of the view's own tree, held weakly; each may be missing.
    void SetViews(const std::shared_ptr<Engine::UI::Image>& image,
                  const std::shared_ptr<Engine::UI::Text>& label,
                  const std::shared_ptr<Core::UI::Anchor>& anchor) {
        _image = image;
        _label = label;
        _anchor = anchor;
    }
    // Drawn until the item's sprite is on the image; the image is then made opaque, so a
    // template can keep it clear meanwhile rather than show a blank square.
    void SetPlaceholder(const std::shared_ptr<Engine::Scene::GameObject>& placeholder) {
        _placeholder = placeholder;
    }
    void SetSpriteID(std::string spriteID) { _spriteID = std::move(spriteID); }
    void SetFormat(Core::Interface::Items::Format format) { _format = format; }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }
    std::shared_ptr<Engine::UI::Text> Label() const { return _label.lock(); }
    std::shared_ptr<Core::UI::Anchor> PackAnchor() const { return _anchor.lock(); }

    // Without a pack nothing happens.
    Engine::Tasks::Task<> Initialize(Core::Interface::Items::PackPtr pack,
                                     Engine::Tasks::CancellationToken token = {});
    // The first pack, or none.
    Engine::Tasks::Task<> Initialize(const std::vector<Core::Interface::Items::PackPtr>& packs,
                                     Engine::Tasks::CancellationToken token = {});

protected:
    // Names the anchor after the pack's item and puts the item's sprite on the image.
    static Engine::Tasks::Task<> ShowItem(std::shared_ptr<SingleConsumablePackView> self,
                                          Core::Interface::Items::PackPtr pack,
                                          Engine::Tasks::CancellationToken token);
    void ShowLabel(const Core::Interface::Items::PackPtr& pack) const;

private:
    static Engine::Tasks::Task<> Run(std::shared_ptr<SingleConsumablePackView> self,
                                     Core::Interface::Items::PackPtr pack,
                                     Engine::Tasks::CancellationToken token);

    std::weak_ptr<Engine::UI::Image> _image;
    std::string _spriteID;
    std::weak_ptr<Engine::UI::Text> _label;
    Core::Interface::Items::Format _format = Core::Interface::Items::Format::DigitGrouping;
    std::weak_ptr<Core::UI::Anchor> _anchor;
    std::weak_ptr<Engine::Scene::GameObject> _placeholder;
};

}  // namespace Core::Items::UI
