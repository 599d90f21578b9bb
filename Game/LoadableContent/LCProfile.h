#pragma once

#include <memory>

#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Game/ExportedContent/ContentProfile.h"
#include "Game/LoadableContent/LCRecordProfile.h"

namespace Game::LoadableContent {

// The record lists of the loadable features, a profile record of the player profile.
class LCProfile final : public Game::ExportedContent::ContentProfile<LCRecord> {
public:
    RecordProfiles& Profiles() override { return _profiles; }
    void Add(std::shared_ptr<Core::Json::JsonPolymorphicBase> profile) override {
        if (auto typed = std::dynamic_pointer_cast<ILCRecordProfile>(profile)) {
            _profiles.push_back(std::move(typed));
            SetDirty();
        }
    }

    template <class V>
    void Describe(V& v) {
        v("_profiles", _profiles, Core::Json::JsonConverterPolymorphicList());
    }

private:
    RecordProfiles _profiles;
};

}  // namespace Game::LoadableContent
