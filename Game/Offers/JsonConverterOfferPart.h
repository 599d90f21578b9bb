#pragma once

#include <memory>
#include <string_view>

#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonConverterPolymorphic.h"
#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonReader.h"

namespace Game::Offers {

// A part of an offer (its timing, settings, record data, reward screen) named by "__type"
// through the closed class registry only. Without "__type" it reads as `fallback` when one
// is given (the class an overridden part had), else as Default; a "__type" the registry does
// not know, or a class that is no T, reads as null, so that a misspelt class is refused rather
// than run as its base.
template <class T, class Default = T>
std::shared_ptr<T> ReadOfferPart(const Core::Json::JsonReader& reader,
                                 const Core::Json::JsonClassInfo* fallback = nullptr) {
    if (!reader.IsObject()) Core::Json::detail::FailNotAnObject(reader);
    const Core::Json::JsonClassInfo* info = fallback;
    Core::Json::JsonReader tag;
    if (reader.FindMember(Core::Json::TypeKey, tag)) {
        info = tag.IsString() ? reader.Registry().FindByKey(tag.StringValue()) : nullptr;
        if (!info) return nullptr;
    }
    if (!info) {
        if constexpr (std::is_abstract_v<Default>) {
            return nullptr;
        } else {
            return Core::Json::detail::ReadNewDeclared<Default>(reader, true);
        }
    }
    auto object = info->Create();
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) return nullptr;
    info->ReadMembers(*object, reader, true);
    return typed;
}

// The member form of ReadOfferPart; written with its "__type". JSON null reads as null. An
// optional part, whose null means "none", reads an unknown class as an Unknown instead, so that
// the manager can still refuse it.
template <class T, class Default = T, class Unknown = void>
class JsonConverterOfferPart {
public:
    void WriteJson(Core::Json::JsonWriter& writer, const std::shared_ptr<T>& member) const {
        Core::Json::JsonConverterPolymorphic{}.WriteJson(writer, member);
    }
    void ReadJson(const Core::Json::JsonReader& reader, std::shared_ptr<T>& member) const {
        member = reader.IsNull() ? nullptr : ReadOfferPart<T, Default>(reader);
        if constexpr (!std::is_void_v<Unknown>) {
            if (!member && !reader.IsNull()) member = std::make_shared<Unknown>();
        }
    }
};

}  // namespace Game::Offers
