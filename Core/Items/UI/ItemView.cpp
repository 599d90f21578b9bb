/*
 * Fetches the picture of an item or a pack in the background and puts it on an image. SetItem and
 * SetPack each start a detached coroutine, and both coroutines end in Show, which makes the
 * changes to the scene. They get copies of the weak pointers instead of the view, so a load may
 * outlast the view and then finds nothing to change.
 */
#include "Core/Items/UI/ItemView.h"

#include <utility>

#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/PackExtensions.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"

namespace Core::Items::UI {

namespace {

// A null sprite or a dead image returns before the placeholder is touched, so the flat shapes
// stay. Only alpha changes in the colour: (0.2, 0.4, 0.6, 0) becomes (0.2, 0.4, 0.6, 1).
void Show(const std::weak_ptr<Engine::UI::Image>& image,
          const std::weak_ptr<Engine::Scene::GameObject>& placeholder,
          std::shared_ptr<Engine::Render::Sprite> sprite) {
    auto target = image.lock();
    if (!sprite || !target || !Engine::Scene::IsAlive(target)) return;
    target->SetSprite(std::move(sprite));
    auto colour = target->GetColor();
    colour.a = 1.f;
    target->SetColor(colour);
    if (auto flat = placeholder.lock(); flat && Engine::Scene::IsAlive(flat)) flat->SetActive(false);
}

Engine::Tasks::Task<> LoadIcon(std::weak_ptr<Engine::UI::Image> image,
                               std::weak_ptr<Engine::Scene::GameObject> placeholder,
                               Core::Interface::Items::ItemReference item) {
    auto sprite = co_await Core::Items::ItemExtensions::LoadItemIcon(std::move(item));
    Show(image, placeholder, std::move(sprite));
}

Engine::Tasks::Task<> LoadPack(std::weak_ptr<Engine::UI::Image> image,
                               std::weak_ptr<Engine::Scene::GameObject> placeholder,
                               Core::Interface::Items::PackPtr pack) {
    auto loader = std::make_shared<ItemLoader>(pack->Reference());
    co_await loader->Load();
    std::shared_ptr<ItemAsset> item;
    loader->Get(item);
    if (item)
        Show(image, placeholder, item->GetSpriteData(PackExtensions::FormatSpriteData(pack, "")).Sprite());
    // Disposed only after Show has handed the sprite to the image.
    loader->Dispose();
}

}  // namespace

void ItemView::SetItem(Core::Interface::Items::ItemReference item) {
    LoadIcon(_image, _placeholder, std::move(item)).Forget();
}

void ItemView::SetPack(Core::Interface::Items::PackPtr pack) {
    if (pack) LoadPack(_image, _placeholder, std::move(pack)).Forget();
}

}  // namespace Core::Items::UI
