#include "Core/UI/Injection/InjectionSettings.h"

#include "Core/Common/Assets/AssetReferenceExtensions.h"

namespace Core::UI {

// Scans in list order, so position alone decides and Priority is not consulted.
bool InjectionSettings::TryGet(const std::string& context, std::shared_ptr<IInjectionData>& data) const {
    // Cleared before any check, so a failed lookup does not leave the caller's earlier result
    // behind.
    data = nullptr;
    if (context.empty()) return false;
    for (const auto& entry : _injections) {
        if (!entry || entry->Context() != context) continue;
        if (!Core::Common::AssetReferenceExtensions::IsReferenceValid(entry->View())) continue;
        data = entry;
        return true;
    }
    return false;
}

}  // namespace Core::UI
