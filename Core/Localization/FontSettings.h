#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Localization/Locale.h"
#include "Core/Localization/FontAssetReference.h"

namespace Core::Localization {

// The fonts that draw a locale's characters that the main font lacks, in the order the
// renderer tries them.
struct FontFallback {
    Core::Interface::Localization::Locale Locale = Core::Interface::Localization::Locale::RU;
    std::vector<FontAssetReference> Fonts;

    template <class V>
    void Describe(V& v) {
        v("Locale", Locale);
        v("Fonts", Fonts);
    }
};

struct FontConfig {
    FontAssetReference MainFont;
    std::vector<FontFallback> Fallbacks;

    template <class V>
    void Describe(V& v) {
        v("MainFont", MainFont);
        v("Fallbacks", Fallbacks);
    }
};

// The per-locale fallbacks of every main font. A null config is skipped.
struct FontSettings {
    std::vector<std::shared_ptr<FontConfig>> Configs;

    template <class V>
    void Describe(V& v) {
        v("Configs", Configs);
    }
};

}  // namespace Core::Localization
