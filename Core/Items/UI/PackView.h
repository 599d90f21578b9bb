#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/Format.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/UI/Lists/ListViewComponent.h"

namespace Core::Items {
class ItemAsset;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Items::UI {

// One pack as a list element: the container switched to the pack's class name, the item's
// sprite variant for the pack's kind and `_spriteID`, and the formatted amount.
class PackView : public Core::UI::ListViewComponent<Core::Interface::Items::PackPtr> {
public:
    // The parts of the view's own tree, held weakly; each may be missing.
    void SetViews(const std::shared_ptr<Core::UI::StateViewContainer>& container,
                  const std::shared_ptr<Engine::UI::Image>& image,
                  const std::shared_ptr<Engine::UI::Text>& label) {
        _container = container;
        _image = image;
        _label = label;
    }
    void SetSpriteID(std::string spriteID) { _spriteID = std::move(spriteID); }
    void SetFormat(Core::Interface::Items::Format format) { _format = format; }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }
    std::shared_ptr<Engine::UI::Text> Label() const { return _label.lock(); }

    // "ConsumablePack", "TransientPack", "UnlimitedPack", "PermanentPack", "RechargedPack".
    static std::string KindName(const Core::Interface::Items::IPack& pack);

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    // After the item's sprite was applied; the item may be null.
    virtual void OnInitialized(const std::shared_ptr<Core::Items::ItemAsset>& /*item*/) {}

private:
    static Engine::Tasks::Task<> Run(std::shared_ptr<PackView> self, Engine::Tasks::CancellationToken token);

    std::weak_ptr<Core::UI::StateViewContainer> _container;
    std::weak_ptr<Engine::UI::Image> _image;
    std::string _spriteID;
    std::weak_ptr<Engine::UI::Text> _label;
    Core::Interface::Items::Format _format = Core::Interface::Items::Format::DigitGrouping;
};

}  // namespace Core::Items::UI
