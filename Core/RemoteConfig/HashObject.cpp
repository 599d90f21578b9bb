#include "Core/RemoteConfig/HashObject.h"

#include "Engine/Hash/Md5.h"

namespace Core::RemoteConfig {

void HashObject::OnBeforeSerialize() {
    RefreshHash();
    OnSerialize();
}

void HashObject::OnAfterDeserialize() {
    RefreshHash();
    OnDeserialize();
}

void HashObject::RefreshHash() {
    // Empty rather than none, so the digested text holds "Hash":"" and the previous digest
    // never feeds into the next one.
    _hash = std::string();
    _hash = Engine::Hash::Md5::Compute(CompactJson());
}

}  // namespace Core::RemoteConfig
