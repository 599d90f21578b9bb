#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Game::Hint {

class IHintModel;
class IHintPresenter;

// The hint roots by id; shows a hint in the root its model names, one hint per root.
// Main thread only.
class HintManager : public std::enable_shared_from_this<HintManager> {
public:
    // The first presenter of an id keeps it; a second one is refused with an error log.
    void Register(const std::shared_ptr<IHintPresenter>& presenter);
    // Removes the entry only while it holds this presenter, so a refused duplicate that
    // goes away leaves the root to its first presenter.
    void Unregister(const std::shared_ptr<IHintPresenter>& presenter);
    void Unregister(const std::string& rootID);

    // False without a presenter for the root, while it shows, for a model of the other kind,
    // or when the show fails (logged; a cancellation is not).
    Engine::Tasks::Task<bool> TryShow(std::shared_ptr<IHintModel> model);

    void Hide(const IHintModel& model);
    void Hide(const std::string& rootID);
    // Every registered presenter, showing or not.
    void HideAll();

    std::shared_ptr<IHintPresenter> Find(const std::string& rootID) const;

private:
    std::map<std::string, std::shared_ptr<IHintPresenter>> _hintPresenters;
};

}  // namespace Game::Hint
