#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/ResourceLocation.h"

namespace Engine::Assets {

enum class LoadStatus { None, Loading, Succeeded, Failed };

// Shared state of one load. Loads of the same key and kind share it and count references;
// the asset is dropped when the last reference is released.
struct LoadOperation {
    ResourceLocation location;
    LoadStatus status = LoadStatus::None;
    float progress = 0.f;
    std::shared_ptr<void> result;
    std::string error;
    int references = 0;
    std::vector<std::function<void()>> completed;
};

// What a caller holds for one load: valid until released.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<LoadOperation> operation) : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation != nullptr; }
    bool IsDone() const {
        return _operation &&
               (_operation->status == LoadStatus::Succeeded || _operation->status == LoadStatus::Failed);
    }
    LoadStatus Status() const { return _operation ? _operation->status : LoadStatus::None; }
    float PercentComplete() const { return _operation ? _operation->progress : 0.f; }
    const std::string& Error() const {
        static const std::string none;
        return _operation ? _operation->error : none;
    }
    const ResourceLocation* Location() const { return _operation ? &_operation->location : nullptr; }

    template <class T>
    std::shared_ptr<T> Result() const {
        return _operation && _operation->status == LoadStatus::Succeeded
                   ? std::static_pointer_cast<T>(_operation->result)
                   : nullptr;
    }

    // Runs at once when done, else on the main thread when the load ends.
    void OnCompleted(std::function<void(const AssetHandle&)> callback) const;

    bool operator==(const AssetHandle& other) const { return _operation == other._operation; }
    const std::shared_ptr<LoadOperation>& Operation() const { return _operation; }

private:
    std::shared_ptr<LoadOperation> _operation;
};

}  // namespace Engine::Assets
