/*
 * Copies one sprite variant of an item onto an image, leaving alone what the variant does not set.
 */
#include "Core/Items/UI/PackSprite.h"

#include <cmath>

#include "Core/Items/ItemAsset.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"

namespace Core::Items::UI {

void PackSprite::Apply(const std::shared_ptr<Engine::UI::Image>& image,
                       const std::shared_ptr<ItemAsset>& item, const std::string& spriteID) {
    if (!item || !image || !Engine::Scene::IsAlive(image)) return;
    const auto data = item->GetSpriteData(spriteID);
    if (data.Sprite()) image->SetSprite(data.Sprite());
    // Follows SetSprite because the native size is that of the sprite the image holds.
    if (data.SetNativeSize()) image->SetNativeSize();
    // A scale within 0.000001 of zero counts as unset and keeps the current one; 0.5 gives (0.5,
    // 0.5, 1).
    if (std::abs(data.Scale()) > 1e-6f)
        image->GetTransform()->SetLocalScale({data.Scale(), data.Scale(), 1.f});
}

}  // namespace Core::Items::UI
