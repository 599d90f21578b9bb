#pragma once

namespace Game::Lives {

// The lives restore window's template (LivesRestoreWindowModel::Template) and the leave-level
// alert's forfeit icon (LivesForfeit::TemplateAddress), built in code.
class LivesTemplates {
public:
    LivesTemplates() = delete;

    static void Register();
    static void Unregister();
};

}  // namespace Game::Lives
