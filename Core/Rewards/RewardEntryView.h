#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/Format.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/UI/Lists/ListViewComponent.h"

namespace Core::Items {
class ItemAsset;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Rewards {

// One entry of a reward list: the container switched to the pack's kind, the item's sprite
// variant for that kind and `_spriteID`, and the amount written with `_format`. While shown
// (ShowInitiation to HideCompletion) its image is the anchor "pack_" + the item's GUID (made
// unique while taken), from which a grant's items fly. Features derive their own entry views
// and decorate them in OnInitialized.
class RewardEntryView : public Core::UI::ListViewComponent<std::shared_ptr<RewardEntry>> {
public:
    static constexpr const char* AnchorPrefix = "pack_";

    // The parts of the view's own tree, held weakly; each may be missing. The placeholder is
    // drawn until the item's sprite has arrived.
    void SetViews(const std::shared_ptr<Core::UI::StateViewContainer>& container,
                  const std::shared_ptr<Engine::UI::Image>& image,
                  const std::shared_ptr<Engine::UI::Text>& label,
                  const std::shared_ptr<Engine::Scene::GameObject>& placeholder = nullptr);
    void SetSpriteID(std::string spriteID) { _spriteID = std::move(spriteID); }
    void SetFormat(Core::Interface::Items::Format format) { _format = format; }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }
    std::shared_ptr<Engine::UI::Text> Label() const { return _label.lock(); }

    // The anchor registered while shown; empty otherwise.
    const std::string& Anchor() const { return _anchor; }
    bool Special() const;

    virtual void ShowInitiation();
    virtual void ShowCompletion() {}
    virtual void HideInitiation() {}
    virtual void HideCompletion();

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    // After the sprite and amount were applied; the item is null when it did not load.
    virtual Engine::Tasks::Task<> OnInitialized(std::shared_ptr<Core::Items::ItemAsset> item,
                                                Engine::Tasks::CancellationToken token);
    void OnDestroyed() override;

private:
    static Engine::Tasks::Task<> Run(std::shared_ptr<RewardEntryView> self,
                                     Engine::Tasks::CancellationToken token);
    void ReleaseAnchor();

    std::weak_ptr<Core::UI::StateViewContainer> _container;
    std::weak_ptr<Engine::UI::Image> _image;
    std::weak_ptr<Engine::UI::Text> _label;
    std::weak_ptr<Engine::Scene::GameObject> _placeholder;
    std::string _spriteID;
    Core::Interface::Items::Format _format = Core::Interface::Items::Format::DigitGrouping;
    std::string _anchor;
};

}  // namespace Core::Rewards
