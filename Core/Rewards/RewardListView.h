#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Items/UI/PackViewOverride.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/UI/Lists/ListView.h"

namespace Core::Rewards {

class RewardEntryView;

// A list of reward entries whose element template is picked per entry (first match): an
// override naming the entry's item, the entry view's own template when it exists, the special
// element for special entries, else the list's default. With `_hideHidden` the hidden entries
// are left out.
class RewardListView : public Core::UI::ListView {
public:
    using EntryPtr = std::shared_ptr<RewardEntry>;

    void SetSpecialElement(Core::Common::TemplateReference element) { _specialElement = std::move(element); }
    void SetOverrides(std::vector<Core::Items::UI::PackViewOverride> overrides) {
        _overrides = std::move(overrides);
    }
    void SetHideHidden(bool hide) { _hideHidden = hide; }
    bool HideHidden() const { return _hideHidden; }

    Core::Common::TemplateReference GetAssetReference(const EntryPtr& entry) const;
    // The template of the first override of the pack's item, when it names one.
    bool TryGetAssetReference(const Core::Interface::Items::PackPtr& pack,
                              Core::Common::TemplateReference& out) const;

    Engine::Tasks::Task<> Spawn(const std::vector<EntryPtr>& entries,
                                const Engine::Tasks::CancellationToken& token = {});

    // The entry views the list shows, in list order.
    std::vector<std::shared_ptr<RewardEntryView>> Shown() const;

private:
    Core::Common::TemplateReference _specialElement;
    std::vector<Core::Items::UI::PackViewOverride> _overrides;
    bool _hideHidden = false;
};

}  // namespace Core::Rewards
