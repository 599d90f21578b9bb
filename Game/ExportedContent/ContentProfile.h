#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Game/ExportedContent/ContentRecordProfile.h"

namespace Game::ExportedContent {

// The record lists of one content kind (TBase is the kind's record base). Lists are named by
// their class's polymorph key and made only through the closed class registry.
template <class TBase>
class ContentProfile : public Core::Interface::Profile::ProfileRecord {
public:
    using RecordProfile = IContentRecordProfile<TBase>;
    using RecordProfiles = std::vector<std::shared_ptr<RecordProfile>>;

    virtual RecordProfiles& Profiles() = 0;
    // Takes only lists of this kind; anything else is ignored.
    virtual void Add(std::shared_ptr<Core::Json::JsonPolymorphicBase> profile) = 0;

    template <class TProfile>
    std::shared_ptr<TProfile> Get() {
        for (const auto& profile : Profiles())
            if (auto typed = std::dynamic_pointer_cast<TProfile>(profile)) return typed;
        return nullptr;
    }

    // The first list whose class is registered under that key (its class name).
    std::shared_ptr<RecordProfile> Get(std::string_view typeName) {
        if (typeName.empty()) return nullptr;
        const auto& registry = Core::Json::JsonClassRegistry::Shared();
        for (const auto& profile : Profiles()) {
            if (!profile) continue;
            const auto* info = registry.FindByType(typeid(*profile));
            if (info && info->Key == typeName) return profile;
        }
        return nullptr;
    }

    // The held list of that class, or a new one added to the profile; null when the name is
    // no registered list of this kind.
    std::shared_ptr<RecordProfile> Fetch(std::string_view typeName) {
        if (auto held = Get(typeName)) return held;
        const auto* info = Core::Json::JsonClassRegistry::Shared().FindByKey(typeName);
        if (!info || !info->Create) return nullptr;
        auto created = info->Create();
        auto typed = std::dynamic_pointer_cast<RecordProfile>(created);
        if (!typed) return nullptr;
        Add(created);
        SetDirty();
        return Get(typeName);
    }

    void Clean() {
        const auto snapshot = Profiles();
        for (const auto& profile : snapshot)
            if (profile) profile->Clean();
    }
};

// A content kind's profile as the kinds store it: its lists in order under "_profiles".
template <class TBase>
class ContentRecordLists : public ContentProfile<TBase> {
public:
    using typename ContentProfile<TBase>::RecordProfile;
    using typename ContentProfile<TBase>::RecordProfiles;

    RecordProfiles& Profiles() override { return _profiles; }
    void Add(std::shared_ptr<Core::Json::JsonPolymorphicBase> profile) override {
        if (auto typed = std::dynamic_pointer_cast<RecordProfile>(profile)) {
            _profiles.push_back(std::move(typed));
            this->SetDirty();
        }
    }

    template <class V>
    void Describe(V& v) {
        v("_profiles", _profiles, Core::Json::JsonConverterPolymorphicList());
    }

private:
    RecordProfiles _profiles;
};

}  // namespace Game::ExportedContent
