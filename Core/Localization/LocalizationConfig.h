#pragma once

#include <string>
#include <vector>

#include "Core/Interface/Localization/Locale.h"
#include "Core/Localization/LocalizationData.h"

namespace Core::Localization {

// One provider's tables, one per locale, in configured order.
struct LocalizationConfig {
    std::string ID;
    std::vector<LocalizationData> Localizations;

    // The first entry of the locale, else the first entry; null for an empty list.
    const LocalizationData* Get(Core::Interface::Localization::Locale locale) const {
        for (const auto& data : Localizations)
            if (data.Locale == locale) return &data;
        return Localizations.empty() ? nullptr : &Localizations.front();
    }

    template <class V>
    void Describe(V& v) {
        v("ID", ID);
        v("Localizations", Localizations);
    }
};

// The configs the application registers at set-up.
struct LocalizationCatalog {
    std::vector<LocalizationConfig> Configs;

    template <class V>
    void Describe(V& v) {
        v("Configs", Configs);
    }
};

}  // namespace Core::Localization
