#pragma once

#include <optional>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::RemoteConfig {

// Base of configuration objects that carry the MD5 digest of their own compact JSON in
// "Hash", so that two versions of a configuration are told apart by one text.
//
// The digest is refreshed only by the asset callbacks (OnBeforeSerialize when the asset is
// written, OnAfterDeserialize when it has been loaded); the JSON facade's own reading and
// writing leaves it alone, so a value read from a document keeps the "Hash" its author put
// there (none when the document has none). Derive through HashObjectOf<Self>, and call
// HashObject::Describe first from the class's own Describe.
class HashObject : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~HashObject() override = default;

    const std::optional<std::string>& Hash() const { return _hash; }

    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();
    // Hooks for subclasses, empty here.
    virtual void OnSerialize() {}
    virtual void OnDeserialize() {}

    template <class V>
    void Describe(V& v) {
        v("Hash", _hash);
    }

protected:
    HashObject() = default;
    HashObject(const HashObject&) = default;
    HashObject& operator=(const HashObject&) = default;

    // The object's compact JSON under the shared settings, without a type name for itself.
    virtual std::string CompactJson() const = 0;

private:
    void RefreshHash();

    std::optional<std::string> _hash;
};

// Supplies CompactJson from the class's own Describe.
template <class Self>
class HashObjectOf : public HashObject {
protected:
    std::string CompactJson() const override {
        return Core::Json::Json::Serialize(static_cast<const Self&>(*this));
    }
};

}  // namespace Core::RemoteConfig
