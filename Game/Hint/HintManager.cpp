/*
 * Keeps one presenter per root id and routes show and hide requests to it. TryShow and Hide look
 * the presenter up and ask it whether it is showing, so the busy state lives in the presenters and
 * not here. The table holds shared pointers, which keep a presenter alive until it is
 * unregistered.
 */
#include "Game/Hint/HintManager.h"

#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Hint/IHintModel.h"
#include "Game/Hint/IHintPresenter.h"

namespace Game::Hint {

void HintManager::Register(const std::shared_ptr<IHintPresenter>& presenter) {
    if (!presenter) return;
    // The id is read here and again on removal, so it has to be set before injection and stay the
    // same while registered.
    const std::string& id = presenter->RootID();
    if (_hintPresenters.contains(id)) {
        Engine::Log::Error("[HintManager] Hin presenter with roodID " + id + " is already registered.]");
        return;
    }
    _hintPresenters.emplace(id, presenter);
}

void HintManager::Unregister(const std::shared_ptr<IHintPresenter>& presenter) {
    if (!presenter) return;
    auto found = _hintPresenters.find(presenter->RootID());
    if (found != _hintPresenters.end() && found->second == presenter) _hintPresenters.erase(found);
}

void HintManager::Unregister(const std::string& rootID) {
    _hintPresenters.erase(rootID);
}

std::shared_ptr<IHintPresenter> HintManager::Find(const std::string& rootID) const {
    auto found = _hintPresenters.find(rootID);
    return found == _hintPresenters.end() ? nullptr : found->second;
}

Engine::Tasks::Task<bool> HintManager::TryShow(std::shared_ptr<IHintModel> model) {
    // Keeps the manager alive while the show is awaited.
    auto self = shared_from_this();
    if (!model) co_return false;
    auto presenter = self->Find(model->RootID());
    if (!presenter || presenter->IsShowing()) co_return false;
    // Cancellations and exceptions derived from std::exception end as false; any other thrown type
    // reaches the awaiting caller.
    try {
        co_return co_await presenter->Show(model);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[HintManager] ") + error.what());
    }
    co_return false;
}

void HintManager::Hide(const IHintModel& model) {
    Hide(model.RootID());
}

void HintManager::Hide(const std::string& rootID) {
    auto presenter = Find(rootID);
    // An idle presenter is skipped, so it plays no hide sound here, unlike in HideAll.
    if (presenter && presenter->IsShowing()) presenter->Hide();
}

void HintManager::HideAll() {
    // A copy: a presenter's Hide may unregister a neighbour.
    std::vector<std::shared_ptr<IHintPresenter>> presenters;
    presenters.reserve(_hintPresenters.size());
    for (auto& [id, presenter] : _hintPresenters) presenters.push_back(presenter);
    // The copied pointers also keep a presenter alive for its own Hide after a neighbour has
    // unregistered it.
    for (auto& presenter : presenters) presenter->Hide();
}

}  // namespace Game::Hint
