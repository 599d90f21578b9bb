#pragma once

#include <array>
#include <memory>

#include "Engine/Render/Texture.h"
#include "Tools/VFX/Material.h"
#include "Tools/VFX/MaterialInstance.h"
#include "Tools/VFX/SpriteMaskInteraction.h"

namespace Tools::VFX {

// The variants of one source material, one slot per mask interaction and random offset:
// 1 inside mask, 2 outside mask, 3 random offset, 4 random offset and inside, 5 random offset
// and outside (slot 0, the plain case, is the source itself). A slot's variant is made on its
// first request and destroyed with its last user.
class MaterialInstances {
public:
    static constexpr const char* RandomKeyword = "VFX_TOOLS_RANDOM_OFFSET";
    static constexpr const char* StencilCompId = "_StencilComp";
    static constexpr int SlotCount = 6;

    MaterialInstances(std::shared_ptr<Material> source, bool supportDynamicBatching,
                      std::shared_ptr<Engine::Render::Texture> mainTexture)
        : _source(std::move(source)),
          _supportDynamicBatching(supportDynamicBatching),
          _mainTexture(std::move(mainTexture)) {}

    // The slot's variant with one more user; the source for a slot outside 1 to 5.
    std::shared_ptr<Material> Get(bool useRandomOffset, SpriteMaskInteraction maskInteraction);
    // One user less of the slot's variant when it is `material`; destroyed with its last user.
    void Release(const std::shared_ptr<Material>& material, bool useRandomOffset,
                 SpriteMaskInteraction maskInteraction);
    // No slot holds a variant.
    bool Empty() const;
    int References(bool useRandomOffset, SpriteMaskInteraction maskInteraction) const;

    static int Slot(bool useRandomOffset, SpriteMaskInteraction maskInteraction) {
        return static_cast<int>(maskInteraction) + (useRandomOffset ? 3 : 0);
    }

private:
    std::shared_ptr<Material> Make(bool useRandomOffset, SpriteMaskInteraction maskInteraction) const;

    std::array<MaterialInstance, SlotCount> _instances;
    std::shared_ptr<Material> _source;
    bool _supportDynamicBatching;
    std::shared_ptr<Engine::Render::Texture> _mainTexture;
};

}  // namespace Tools::VFX
