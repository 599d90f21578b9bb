#pragma once

namespace Game::LevelEditor {

// The outcome of one request to the level store.
class IRequestPackage {
public:
    virtual ~IRequestPackage() = default;
    // Whether the server accepted the request.
    virtual bool Success() const = 0;
};

}  // namespace Game::LevelEditor
