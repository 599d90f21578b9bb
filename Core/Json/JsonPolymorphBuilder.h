#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonErrorIgnoreAttribute.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Json {

// Registration of the classes that documents may name. Call it at start-up, before the
// first document that names them is read, from the .cpp of the module that owns them:
//
//     void RegisterOfferTypes() {
//         using Core::Json::JsonPolymorphBuilder;
//         using Core::Json::JsonPolymorphAttribute;
//         // Marked: "__type" key "TimeRule" (its simple name).
//         JsonPolymorphBuilder::Register<TimeRule>("Game.Rules.TimeRule, Game.Rules",
//         JsonPolymorphAttribute());
//         // Unmarked: no key, but "$type" can name it where the declared type differs.
//         JsonPolymorphBuilder::Register<GiftOffer>("Shop.Offers.GiftOffer, Shop.Offers");
//     }
//
// The name is the text of "$type": full class name, a comma, a blank, the module name.
// Two classes on one key fail with "[JsonPolymorphBuilder] Two different types registered
// on the same key: {0} -> {1}, {2}" and leave the registry unusable (std::logic_error on
// every later use). Only concrete classes derived from JsonPolymorphicBase register.
class JsonPolymorphBuilder {
public:
    template <class T, class... Marks>
    static void Register(std::string_view typeName, const Marks&... marks) {
        Register<T>(JsonClassRegistry::Shared(), typeName, marks...);
    }

    // Into a registry of one's own (settings carry it as JsonSettings::Registry).
    template <class T, class... Marks>
    static void Register(JsonClassRegistry& registry, std::string_view typeName, const Marks&... marks) {
        static_assert(std::derived_from<T, JsonPolymorphicBase>,
                      "registered classes derive from JsonPolymorphicBase");
        static_assert(!std::is_abstract_v<T>, "abstract classes are not registered");
        static_assert(std::is_default_constructible_v<T>, "registered classes are default-constructible");
        static_assert(detail::Describable<T>, "registered classes have a Describe function");
        JsonClassInfo info = NameInfo(typeName);
        info.Type = &typeid(T);
        (Apply(info, marks), ...);
        info.Create = &CreateOf<T>;
        info.WriteMembers = &WriteMembersOf<T>;
        info.ReadMembers = &ReadMembersOf<T>;
        registry.Add(std::move(info));
    }

    // The key of the class, empty when it has none.
    static std::string GetTarget(const std::type_info& type) {
        const JsonClassInfo* info = JsonClassRegistry::Shared().FindByType(type);
        return info ? info->Key : std::string();
    }
    template <class T>
    static std::string GetTarget() {
        return GetTarget(typeid(T));
    }

    // The class of the key; null for an empty or unknown key.
    static const JsonClassInfo* GetClass(std::string_view key) {
        return JsonClassRegistry::Shared().FindByKey(key);
    }

private:
    static JsonClassInfo NameInfo(std::string_view typeName);
    static void Apply(JsonClassInfo& info, const JsonPolymorphAttribute& mark);
    static void Apply(JsonClassInfo& info, const JsonErrorIgnoreAttribute&) { info.ErrorIgnore = true; }

    template <class T>
    static std::shared_ptr<JsonPolymorphicBase> CreateOf() {
        return std::make_shared<T>();
    }

    template <class T>
    static const T& Downcast(const JsonPolymorphicBase& object) {
        if constexpr (requires { static_cast<const T&>(object); }) {
            return static_cast<const T&>(object);
        } else {
            return dynamic_cast<const T&>(object);  // virtual base
        }
    }

    template <class T>
    static void WriteMembersOf(const JsonPolymorphicBase& object, JsonWriter& writer) {
        detail::WriteMembers(writer, Downcast<T>(object));
    }

    template <class T>
    static void ReadMembersOf(JsonPolymorphicBase& object, const JsonReader& reader, bool skipTypeKey) {
        detail::ReadMembers(reader, const_cast<T&>(Downcast<T>(object)), skipTypeKey);
    }
};

}  // namespace Core::Json
