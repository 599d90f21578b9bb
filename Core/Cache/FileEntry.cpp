/*
 * Deletes a single file by its relative key; a rejected key or a path still present afterwards
 * makes Clear answer false.
 */
#include "Core/Cache/FileEntry.h"

#include "Core/Persistence/Persistence.h"
#include "Engine/Device/DataFolder.h"

namespace Core::Cache {

bool FileEntry::IsValidKey() const {
    return Engine::Device::DataFolder::IsSafeRelativePath(Key);
}

bool FileEntry::Clear() {
    if (!IsValidKey()) return false;
    return Core::Persistence::Persistence::Delete(Key, false) && !Core::Persistence::Persistence::Exists(Key);
}

}  // namespace Core::Cache
