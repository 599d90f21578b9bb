#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Audio/AudioConfig.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/Localization/LocalizationConfig.h"

namespace Game::ExportedContent {

// The config asset a campaign's bundle carries. The three class names it answers are keys of
// the closed registries (the JSON class registry for the record list, the content factory for
// the record and the model): a config can name no other class.
class ContentConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~ContentConfig() override = default;

    const std::optional<Core::Localization::LocalizationConfig>& LocalizationConfig() const {
        return _localizationConfig;
    }
    const std::optional<Core::Audio::AudioConfig>& AudioConfig() const { return _audioConfig; }
    // A completed campaign keeps its cached catalog and bundles.
    bool Eternal() const { return _eternal; }

    virtual std::string ProfileType() const = 0;
    virtual std::string RecordType() const = 0;
    virtual std::string ModelType() const = 0;

    template <class V>
    void Describe(V& v) {
        v("_localizationConfig", _localizationConfig);
        v("_audioConfig", _audioConfig);
        v("_eternal", _eternal);
    }

protected:
    std::optional<Core::Localization::LocalizationConfig> _localizationConfig;
    std::optional<Core::Audio::AudioConfig> _audioConfig;
    bool _eternal = false;
};

}  // namespace Game::ExportedContent
