#pragma once

#include <memory>
#include <utility>

#include "Core/Admin/CheatItem.h"
#include "Engine/Scene/Component.h"

namespace Core::Admin::Panel {

// Marks the object that shows one control, so that the panel and its tests find a control's
// row. It does not keep the control alive: the panel's model does.
class CheatRow final : public Engine::Scene::Component {
public:
    std::shared_ptr<CheatItem> Item() const { return _item.lock(); }
    void SetItem(const std::shared_ptr<CheatItem>& item) { _item = item; }

private:
    std::weak_ptr<CheatItem> _item;
};

}  // namespace Core::Admin::Panel
