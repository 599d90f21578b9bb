#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Json {

class JsonReader;
class JsonWriter;

// One class that documents may name.
struct JsonClassInfo {
    const std::type_info* Type = nullptr;
    std::string FullName;    // "Shop.Offers.GiftOffer"
    std::string Module;      // "Shop.Offers"
    std::string TypeName;    // "Shop.Offers.GiftOffer, Shop.Offers", the text of "$type"
    std::string SimpleName;  // "GiftOffer"
    std::string Key;         // the polymorph key of "__type"; empty when the class has none
    bool ErrorIgnore = false;
    std::shared_ptr<JsonPolymorphicBase> (*Create)() = nullptr;
    // Writes or reads the members only (the caller writes the braces and any type tag).
    void (*WriteMembers)(const JsonPolymorphicBase& object, JsonWriter& writer) = nullptr;
    void (*ReadMembers)(JsonPolymorphicBase& object, const JsonReader& reader, bool skipTypeKey) = nullptr;
};

// The closed registry of classes by polymorph key and by full name: the only way a
// document can name a class to create. Filled at start-up (JsonPolymorphBuilder::Register),
// read from any thread afterwards. A clash leaves it broken: every later lookup fails with
// the clash's error, so no document is read with the wrong class.
class JsonClassRegistry {
public:
    JsonClassRegistry() = default;
    JsonClassRegistry(const JsonClassRegistry&) = delete;
    JsonClassRegistry& operator=(const JsonClassRegistry&) = delete;

    // The registry of the shared settings.
    static JsonClassRegistry& Shared();

    // Adds the class; the same class with the same names again changes nothing.
    void Add(JsonClassInfo info);

    const JsonClassInfo* FindByType(const std::type_info& type) const;
    // Null for an empty or unknown key.
    const JsonClassInfo* FindByKey(std::string_view key) const;
    // By "$type" text ("Full.Name, Module"; anything after a second comma is ignored).
    const JsonClassInfo* FindByTypeName(std::string_view typeName) const;
    std::size_t Count() const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextMap = std::unordered_map<std::string, const JsonClassInfo*, TextHash, std::equal_to<>>;

    void ThrowIfBroken() const;
    [[noreturn]] void Break(std::string message);

    mutable std::shared_mutex _mutex;
    std::deque<JsonClassInfo> _classes;
    std::unordered_map<std::type_index, const JsonClassInfo*> _byType;
    TextMap _byKey;
    TextMap _byTypeName;
    std::string _broken;
};

}  // namespace Core::Json
