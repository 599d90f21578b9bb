#pragma once

#include <string>

namespace Game::Tutorial::UI {

// A named screen element that tutorials may hide or keep visible while they run.
class ITutorialDisplayElement {
public:
    virtual ~ITutorialDisplayElement() = default;

    virtual const std::string& Id() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // How the element names itself in messages.
    virtual std::string ToString() const = 0;
};

}  // namespace Game::Tutorial::UI
