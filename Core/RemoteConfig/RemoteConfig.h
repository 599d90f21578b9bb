#pragma once

#include <memory>
#include <utility>

#include "Core/RemoteConfig/HashObject.h"

namespace Core::RemoteConfig {

// A configuration object whose own members are the built-in values, with the remote value
// in force and the one offered next beside them. T is the configuration class itself:
//
//     class OfferConfig : public Core::RemoteConfig::RemoteConfig<OfferConfig> {
//     public:
//         template <class V>
//         void Describe(V& v) {
//             HashObject::Describe(v);
//             v("Price", _price);
//         }
//     private:
//         int _price = 0;
//     };
//
// Only the described members reach JSON; the remote values are state in memory.
template <class T>
class RemoteConfig : public HashObjectOf<T> {
public:
    // The remote value in force, else the built-in values; valid until the next Apply.
    const T& Get() const { return _remote ? *_remote : static_cast<const T&>(*this); }

    // An offered value differs from the one in force.
    bool Pending() const { return _remote != _update; }

    // Takes the first remote value, a removal (none) of the one in force, or a value whose
    // "Hash" differs from the one in force; anything else changes nothing. Two values that
    // both lack "Hash" count as equal.
    void Set(std::shared_ptr<T> update) {
        if (!_remote != !update) {
            _update = std::move(update);
            return;
        }
        if (_remote && update && _remote->Hash() != update->Hash()) _update = std::move(update);
    }

    void Apply() { _remote = _update; }

protected:
    RemoteConfig() = default;

private:
    std::shared_ptr<T> _remote;
    std::shared_ptr<T> _update;
};

}  // namespace Core::RemoteConfig
