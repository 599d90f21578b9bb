#pragma once

#include <string>

#include "Core/Interface/Localization/Locale.h"
#include "Core/Localization/TextAssetReference.h"

namespace Core::Localization {

// The table of one locale: {"Locale": 1, "Asset": "<guid>", "GoogleID": "..."}.
struct LocalizationData {
    Core::Interface::Localization::Locale Locale = Core::Interface::Localization::Locale::RU;
    TextAssetReference Asset;
    // Where the table is edited; the running game never reads it.
    std::string GoogleID;

    template <class V>
    void Describe(V& v) {
        v("Locale", Locale);
        v("Asset", Asset);
        v("GoogleID", GoogleID);
    }
};

}  // namespace Core::Localization
