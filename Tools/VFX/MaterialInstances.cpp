/*
 * Hands out counted variants of one source material, so renderers with the same random offset and
 * mask settings share a copy. Get makes the slot's variant on first use and counts each request;
 * Release must be called with the same settings and the material that Get returned. When the count
 * reaches zero the variant is destroyed and the slot is free to be made again.
 */
#include "Tools/VFX/MaterialInstances.h"

#include <algorithm>
#include <string>

namespace Tools::VFX {

std::shared_ptr<Material> MaterialInstances::Get(bool useRandomOffset,
                                                 SpriteMaskInteraction maskInteraction) {
    const int slot = Slot(useRandomOffset, maskInteraction);
    // Slot 0 gives the source itself, uncounted. Random offset with the outside mask gives 2 + 3 =
    // 5, the last valid slot.
    if (slot < 1 || slot >= SlotCount) return _source;
    auto& instance = _instances[static_cast<std::size_t>(slot)];
    if (!instance.Initialized()) {
        instance._instance = Make(useRandomOffset, maskInteraction);
        instance._references = 0;
    }
    ++instance._references;
    return instance._instance;
}

// The variant is a snapshot: values set on the source later do not reach variants already made.
std::shared_ptr<Material> MaterialInstances::Make(bool useRandomOffset,
                                                  SpriteMaskInteraction maskInteraction) const {
    auto variant = Material::CopyOf(*_source);
    variant->SetDontSave(true);
    if (_supportDynamicBatching) {
        variant->SetEnableInstancing(false);
    } else {
        variant->SetEnableInstancing(true);
        variant->SetMainTexture(_mainTexture ? _mainTexture : WhiteTexture());
    }
    if (useRandomOffset)
        variant->EnableKeyword(RandomKeyword);
    else
        variant->DisableKeyword(RandomKeyword);
    // Stencil comparisons: less-or-equal inside a mask, greater outside, always without one.
    const int comparison = maskInteraction == SpriteMaskInteraction::VisibleInsideMask    ? 4
                           : maskInteraction == SpriteMaskInteraction::VisibleOutsideMask ? 5
                                                                                          : 8;
    // Set after the copy, so it replaces any comparison the source carried.
    variant->SetInt(StencilCompId, comparison);
    std::string name = _source->Name() + " (" + (_supportDynamicBatching ? "Batched" : "Instanced");
    if (useRandomOffset) name += ", Randomized";
    if (maskInteraction != SpriteMaskInteraction::None)
        name += std::string(", ") + SpriteMaskInteractionName(maskInteraction);
    // A batched, randomized variant without a mask of a source named "Glow" becomes "Glow
    // (Batched, Randomized)".
    variant->SetName(name + ")");
    return variant;
}

void MaterialInstances::Release(const std::shared_ptr<Material>& material, bool useRandomOffset,
                                SpriteMaskInteraction maskInteraction) {
    const int slot = Slot(useRandomOffset, maskInteraction);
    if (slot < 1 || slot >= SlotCount || !material) return;
    auto& instance = _instances[static_cast<std::size_t>(slot)];
    // A material the slot does not hold, such as one from an earlier variant, must not lower the
    // current variant's count.
    if (instance._instance != material) return;
    if (--instance._references > 0) return;
    // Destroy comes before the slot lets go, so anyone still holding the pointer sees it as
    // destroyed.
    instance._instance->Destroy();
    instance = {};
}

bool MaterialInstances::Empty() const {
    return std::none_of(_instances.begin(), _instances.end(),
                        [](const MaterialInstance& instance) { return instance.Initialized(); });
}

int MaterialInstances::References(bool useRandomOffset, SpriteMaskInteraction maskInteraction) const {
    const int slot = Slot(useRandomOffset, maskInteraction);
    if (slot < 1 || slot >= SlotCount) return 0;
    return _instances[static_cast<std::size_t>(slot)]._references;
}

}  // namespace Tools::VFX
