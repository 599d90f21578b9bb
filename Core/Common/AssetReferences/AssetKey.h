#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"

namespace Core::Common {

// What a pool or the toolkit is asked for: an address text, or an asset reference. Keys
// compare by their own equality: texts by content, references by asset type and GUID (a
// text and a reference are never equal). A default-made key is the missing key.
class AssetKey {
public:
    AssetKey() = default;
    AssetKey(std::nullptr_t) {}
    AssetKey(std::string address) : _kind(Kind::Text), _text(std::move(address)) {}
    AssetKey(std::string_view address) : AssetKey(std::string(address)) {}
    // A null pointer is the missing key.
    AssetKey(const char* address) {
        if (address != nullptr) {
            _kind = Kind::Text;
            _text = address;
        }
    }
    AssetKey(const AssetReferenceBase& reference)
        : _kind(Kind::Reference),
          _text(reference.RuntimeKey()),
          _guid(reference.Guid()),
          _assetType(reference.AssetType()) {}

    bool IsMissing() const { return _kind == Kind::Missing; }
    bool IsReference() const { return _kind == Kind::Reference; }
    // The text the asset system resolves: the address, or the reference's runtime key.
    const std::string& RuntimeKey() const { return _text; }
    std::string ToString() const { return IsMissing() ? std::string("null") : _text; }

    friend bool operator==(const AssetKey& a, const AssetKey& b) {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
            case Kind::Missing:
                return true;
            case Kind::Text:
                return a._text == b._text;
            case Kind::Reference:
                return a._assetType == b._assetType && a._guid == b._guid;
        }
        return false;
    }

    std::size_t Hash() const {
        switch (_kind) {
            case Kind::Missing:
                return 0;
            case Kind::Text:
                return std::hash<std::string>{}(_text);
            case Kind::Reference:
                return (_guid ? std::hash<std::string>{}(*_guid) : 0u) ^ (_assetType.hash_code() << 1);
        }
        return 0;
    }

private:
    enum class Kind { Missing, Text, Reference };
    Kind _kind = Kind::Missing;
    std::string _text;
    std::optional<std::string> _guid;
    std::type_index _assetType = typeid(void);
};

}  // namespace Core::Common

template <>
struct std::hash<Core::Common::AssetKey> {
    std::size_t operator()(const Core::Common::AssetKey& key) const noexcept { return key.Hash(); }
};
