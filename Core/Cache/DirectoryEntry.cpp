/*
 * Removes a folder through the persistence layer, checking the key first and reporting success
 * only once the path no longer exists there.
 */
#include "Core/Cache/DirectoryEntry.h"

#include "Core/Persistence/Persistence.h"
#include "Engine/Device/DataFolder.h"

namespace Core::Cache {

bool DirectoryEntry::IsValidKey() const {
    return Engine::Device::DataFolder::IsSafeRelativePath(Key);
}

bool DirectoryEntry::Clear() {
    if (!IsValidKey()) return false;
    return Core::Persistence::Persistence::Delete(Key, true) && !Core::Persistence::Persistence::Exists(Key);
}

}  // namespace Core::Cache
