#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Core/Json/JsonDescribe.h"

namespace Core::Common {

// A typed asset reference with value semantics by GUID, so that references serve as
// dictionary keys and compare with == across the feature modules.
//
// Typed references derive from it, one small class per asset type, and name their JSON
// converter so that they are written as their bare GUID string wherever they stand:
//
//     class ItemReference final : public Core::Common::AssetReference<Item> {
//     public:
//         using AssetReference::AssetReference;
//         using JsonConverterType = Core::Common::JsonConverterAssetReference<ItemReference>;
//     };
//
// A default-made reference is the missing reference: it has no GUID.
template <class TObject>
class AssetReference : public AssetReferenceBase {
public:
    using ObjectType = TObject;

    AssetReference() = default;
    explicit AssetReference(std::string guid) : AssetReferenceBase(std::move(guid)) {}
    // The snapshot constructor: reads "_guid".
    explicit AssetReference(const SnapshotEntries& entries) : AssetReferenceBase(entries) {}

    const std::type_info& AssetType() const override { return typeid(TObject); }

    // True for a reference of the same asset type (a subclass included) whose GUID text
    // equals this one's, ordinally; false for null and for references of other types.
    bool Equals(const AssetReferenceBase* other) const {
        return other != nullptr && other->AssetType() == typeid(TObject) && other->Guid() == Guid();
    }
    bool Equals(const AssetReferenceBase& other) const { return Equals(&other); }

    // GUID texts compared as strings: two references without a GUID are equal, one
    // without a GUID and one with the empty GUID are not.
    friend bool operator==(const AssetReference& a, const AssetReference& b) { return a.Guid() == b.Guid(); }
};

// Whether a type is one of the references above.
template <class T>
concept AssetReferenceType = std::derived_from<T, AssetReferenceBase>;

}  // namespace Core::Common

// References hash by their GUID (std::unordered_map<TemplateReference, ...>).
template <Core::Common::AssetReferenceType R>
struct std::hash<R> {
    std::size_t operator()(const R& reference) const noexcept { return reference.GetHashCode(); }
};

// A reference class that names its converter is written and read through it wherever it
// stands in a document (member, element, value of a map).
template <Core::Common::AssetReferenceType R>
requires requires {
    typename R::JsonConverterType;
}
struct Core::Json::JsonAdapter<R> {
    static void Write(JsonWriter& writer, const R& value) {
        typename R::JsonConverterType().WriteJson(writer, value);
    }
    static void Read(const JsonReader& reader, R& value) {
        typename R::JsonConverterType().ReadJson(reader, value);
    }
};
