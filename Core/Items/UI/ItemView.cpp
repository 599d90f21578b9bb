#include "Core/Items/UI/ItemView.h"

#include "Core/Items/ItemExtensions.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"

namespace Core::Items::UI {

namespace {

// NOLINTNEXTLINE(performance-unnecessary-value-param) the coroutine keeps its own copies
Engine::Tasks::Task<> LoadIcon(std::weak_ptr<Engine::UI::Image> image,
                               Core::Interface::Items::ItemReference item) {
    auto sprite = co_await Core::Items::ItemExtensions::LoadItemIcon(std::move(item));
    auto target = image.lock();
    if (!sprite || !target || !Engine::Scene::IsAlive(target)) co_return;
    target->SetSprite(std::move(sprite));
    // An icon kept clear until its picture arrives shows now.
    auto colour = target->GetColor();
    colour.a = 1.f;
    target->SetColor(colour);
}

}  // namespace

void ItemView::SetItem(Core::Interface::Items::ItemReference item) {
    LoadIcon(_image, std::move(item)).Forget();
}

}  // namespace Core::Items::UI
