#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

namespace Core::Common {

// The snapshot form of a reference (the profile's object snapshots): entry name to text,
// a missing text standing for a null one.
using SnapshotEntries = std::map<std::string, std::optional<std::string>, std::less<>>;

// The catalog's untyped asset reference: the GUID of an asset, optionally the name of a
// sub-object inside it (a sprite inside an atlas), and the asset's stored name. A
// default-made reference has no GUID; it reads as a missing reference everywhere.
class AssetReferenceBase {
public:
    AssetReferenceBase() = default;
    explicit AssetReferenceBase(std::string guid) : _guid(std::move(guid)) {}
    AssetReferenceBase(std::string guid, std::optional<std::string> subObjectName)
        : _guid(std::move(guid)), _subObjectName(std::move(subObjectName)) {}
    virtual ~AssetReferenceBase() = default;
    AssetReferenceBase(const AssetReferenceBase&) = default;
    AssetReferenceBase& operator=(const AssetReferenceBase&) = default;
    AssetReferenceBase(AssetReferenceBase&&) noexcept = default;
    AssetReferenceBase& operator=(AssetReferenceBase&&) noexcept = default;

    // The GUID text; empty when there is none (HasGuid tells the two apart).
    const std::string& AssetGUID() const {
        static const std::string none;
        return _guid ? *_guid : none;
    }
    bool HasGuid() const { return _guid.has_value(); }
    const std::optional<std::string>& Guid() const { return _guid; }

    const std::optional<std::string>& SubObjectName() const { return _subObjectName; }
    void SetSubObjectName(std::optional<std::string> name) { _subObjectName = std::move(name); }

    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

    // What the asset system resolves: the GUID, with "[<sub-object>]" appended when there
    // is a sub-object name.
    std::string RuntimeKey() const {
        std::string key = AssetGUID();
        if (_subObjectName && !_subObjectName->empty()) key += "[" + *_subObjectName + "]";
        return key;
    }
    // The catalog's own test: the GUID part is 32 hexadecimal digits, or the hyphenated
    // 36-character form.
    bool RuntimeKeyIsValid() const;

    // The referenced asset type; void for the untyped reference.
    virtual const std::type_info& AssetType() const { return typeid(void); }

    // The hash of the GUID text; 0 without a GUID.
    std::size_t GetHashCode() const { return _guid ? std::hash<std::string>{}(*_guid) : 0u; }
    // The GUID text.
    std::string ToString() const { return AssetGUID(); }

    // The snapshot holds one entry, "_guid".
    void GetObjectData(SnapshotEntries& entries) const { entries.insert_or_assign("_guid", _guid); }

protected:
    explicit AssetReferenceBase(const SnapshotEntries& entries) {
        if (auto it = entries.find("_guid"); it != entries.end()) _guid = it->second;
    }
    void SetGuid(std::optional<std::string> guid) { _guid = std::move(guid); }

private:
    std::optional<std::string> _guid;
    std::optional<std::string> _subObjectName;
    std::string _assetName;
};

}  // namespace Core::Common
