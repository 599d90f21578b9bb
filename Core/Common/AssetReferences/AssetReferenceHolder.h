#pragma once

#include "Core/Common/AssetReferences/AssetReferenceBase.h"

namespace Core::Common {

// Base of configuration assets that carry one asset reference (AssetReferenceHolder<>),
// and its typed form, which holds a typed reference in `_reference`. Features use the
// reference as the identity of the loaded asset.
template <class T = void>
class AssetReferenceHolder;

template <>
class AssetReferenceHolder<void> {
public:
    virtual ~AssetReferenceHolder() = default;
    virtual const AssetReferenceBase& ReferenceBase() const = 0;

protected:
    AssetReferenceHolder() = default;
    AssetReferenceHolder(const AssetReferenceHolder&) = default;
    AssetReferenceHolder& operator=(const AssetReferenceHolder&) = default;
};

template <class T>
class AssetReferenceHolder : public AssetReferenceHolder<void> {
public:
    const T& Reference() const { return _reference; }
    const AssetReferenceBase& ReferenceBase() const override { return _reference; }
    operator const T&() const { return _reference; }

protected:
    T _reference;
};

}  // namespace Core::Common
