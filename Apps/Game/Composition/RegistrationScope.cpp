/*
 * Keeps undo actions on a stack and runs them from the top. Templates runs a registration under
 * the template registry's tracking and turns the tracked changes into one such action.
 */
#include "Apps/Game/Composition/RegistrationScope.h"

#include <exception>
#include <string>
#include <utility>

#include "Engine/Log/Log.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Apps::Game::Composition {

void RegistrationScope::Add(std::function<void()> undo) {
    // An empty function is dropped, as calling it in Undo would throw; the one-argument Templates
    // relies on this when it passes nullptr.
    if (undo) _undo.push_back(std::move(undo));
}

void RegistrationScope::Templates(const std::function<void()>& registering) {
    Templates(registering, nullptr);
}

void RegistrationScope::Templates(const std::function<void()>& registering, std::function<void()> undo) {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    auto replaced = registry.Track(registering);
    Add(std::move(undo));
    Add([replaced = std::move(replaced)] {
        auto& templates = Engine::Scene::TemplateRegistry::Instance();
        // Walks backwards so that an address recorded twice ends with the template it had before
        // the first change.
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
            if (it->previous)
                templates.Register(it->address, it->previous);
            else
                templates.Unregister(it->address);
        }
    });
}

void RegistrationScope::Undo() {
    // One at a time from the back: an undo that fails leaves the earlier ones to run.
    while (!_undo.empty()) {
        // Taken off the stack before it runs, so an action that throws is not tried again.
        auto undo = std::move(_undo.back());
        _undo.pop_back();
        try {
            undo();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[Composition] A registration could not be undone: ") + e.what());
        }
    }
}

}  // namespace Apps::Game::Composition
