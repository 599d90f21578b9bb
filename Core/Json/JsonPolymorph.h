#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "Core/Json/Json.h"
#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

namespace detail {

void ParseTree(std::string_view text, int maxDepth, nlohmann::ordered_json& out);
void CheckTreeDepth(const nlohmann::ordered_json& tree, int maxDepth);
// The "$type" text of the object, empty when it has none.
std::string_view TypeNameOf(const JsonReader& object);

}  // namespace detail

// "$type" of objects held where a base class is declared, for values that travel as JSON
// trees (remote configuration):
// - Serialize gives the item's tree with "$type" first, unless the item's class has a
//   polymorph key or is exactly the declared class and final:
//   {"$type":"Shop.Offers.GiftOffer, Shop.Offers","Price":5}.
// - Deserialize reads the class that "$type" names (or the class passed in, or T when T is
//   final); without one, or when the class is not a T, it gives null. A failure of a class
//   registered with JsonErrorIgnoreAttribute is logged "JSON: {Class} parsing exception!"
//   and gives null; others propagate.
class JsonPolymorph {
public:
    template <class T>
    static void Serialize(const T& item, nlohmann::ordered_json& out,
                          const JsonSettings& settings = Json::SETTINGS()) {
        detail::ParseTree(SerializeText(item, Formatting::None, settings), settings.MaxDepth, out);
    }

    template <class T>
    static std::string SerializeText(const T& item, Formatting formatting = Formatting::None,
                                     const JsonSettings& settings = Json::SETTINGS()) {
        const std::type_info& runtime = detail::RuntimeType(item);
        JsonWriter writer(formatting, settings);
        const JsonClassInfo* info = nullptr;
        if constexpr (std::derived_from<T, JsonPolymorphicBase>) info = writer.Registry().FindByType(runtime);
        const bool tagged = !((runtime == typeid(T) && std::is_final_v<T>) || (info && !info->Key.empty()));
        try {
            detail::ReferenceScope scope(writer, &item, runtime);
            writer.StartObject();
            if (tagged) {
                if (!info) detail::FailNotRegistered(writer, runtime, typeid(T));
                writer.PropertyName(TypeNameKey);
                writer.String(info->TypeName);
            }
            if (runtime == typeid(T)) {
                if constexpr (detail::Describable<T>) {
                    detail::WriteMembers(writer, item);
                } else {
                    detail::FailNotRegistered(writer, runtime, typeid(T));
                }
            } else if (info) {
                info->WriteMembers(static_cast<const JsonPolymorphicBase&>(item), writer);
            } else {
                detail::FailNotRegistered(writer, runtime, typeid(T));
            }
            writer.EndObject();
        } catch (...) {
            detail::RethrowTranslated();
        }
        return writer.TakeText();
    }

    template <class T>
    static std::shared_ptr<T> Deserialize(const nlohmann::ordered_json& tree,
                                          const JsonSettings* settings = nullptr,
                                          const JsonClassInfo* type = nullptr) {
        static const JsonSettings defaults = JsonSettings::Defaults();
        const JsonSettings& used = settings ? *settings : defaults;
        detail::CheckTreeDepth(tree, used.MaxDepth);
        const JsonReader root(tree, used);
        if (!root.IsObject()) return nullptr;
        const JsonClassRegistry& registry = root.Registry();
        if constexpr (std::is_final_v<T>) {
            type = registry.FindByType(typeid(T));
            if (!type) {
                if constexpr (detail::Describable<T> && std::is_default_constructible_v<T>) {
                    auto object = std::make_shared<T>();
                    detail::ReadMembers(root, *object);
                    return object;
                } else {
                    return nullptr;
                }
            }
        } else if (!type) {
            const std::string_view typeName = detail::TypeNameOf(root);
            if (typeName.empty()) return nullptr;
            type = registry.FindByTypeName(typeName);
            if (!type) return nullptr;
        }
        try {
            std::shared_ptr<JsonPolymorphicBase> object = type->Create();
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
            if (!typed) return nullptr;
            type->ReadMembers(*object, root, false);
            return typed;
        } catch (const std::exception& error) {
            if (!type->ErrorIgnore) throw;
            detail::LogPolymorphIgnoredError(type->SimpleName, error);
            return nullptr;
        }
    }
};

}  // namespace Core::Json
