#pragma once

#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Items/UI/PackViewOverride.h"
#include "Core/UI/Lists/ListView.h"

namespace Core::Items::UI {

// A list of packs whose element template can differ per item: the first override naming the
// pack's item decides (its template, or the default one when it has none).
class PackListView : public Core::UI::ListView {
public:
    void SetOverrides(std::vector<PackViewOverride> overrides) { _overrides = std::move(overrides); }
    const std::vector<PackViewOverride>& Overrides() const { return _overrides; }

    Core::Common::TemplateReference GetAssetReference(const Core::Interface::Items::PackPtr& pack) const;
    Engine::Tasks::Task<> Spawn(const std::vector<Core::Interface::Items::PackPtr>& packs,
                                const Engine::Tasks::CancellationToken& token = {});

private:
    std::vector<PackViewOverride> _overrides;
};

}  // namespace Core::Items::UI
