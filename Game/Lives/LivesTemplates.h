#pragma once

namespace Game::Lives {

// The lives restore window's template, built in code under LivesRestoreWindowModel::Template.
class LivesTemplates {
public:
    LivesTemplates() = delete;

    static void Register();
    static void Unregister();
};

}  // namespace Game::Lives
