/*
 * Combines a flag with a message and a list of reasons into one lock, and answers a button's
 * Check() with a notice while locked. The flag and the reasons are independent: Unlock() leaves
 * the reasons in place, so Locked() can stay true after it. Both injected services are optional;
 * without them the lock still answers, but shows no notice or sends no event.
 */
#include "Core/UI/Windows/UITutorialLocker.h"

#include <algorithm>

#include "Core/Events/EventDispatcher.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Windows/UITutorialEvent.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

void UITutorialLocker::Inject(Engine::Container::Injector& injector) {
    _notices = injector.TryGet<NoticeController>();
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
}

void UITutorialLocker::SetLocked(bool locked) {
    if (_locked == locked) return;
    _locked = locked;
    if (auto dispatcher = _dispatcher)
        dispatcher->Dispatch(UITutorialEvent(locked ? UITutorialEvent::LOCKED : UITutorialEvent::UNLOCKED));
}

bool UITutorialLocker::Check(const std::string&) {
    const bool locked = Locked();
    if (locked) ShowAlert(_lockReasons.empty() ? Message() : _lockReasons.back());
    return locked;
}

// When the flag is already set, this replaces the message and dispatches nothing.
void UITutorialLocker::SetLock(std::string message) {
    SetLocked(true);
    _message = std::move(message);
}

void UITutorialLocker::Unlock() {
    SetLocked(false);
    _message.clear();
}

// Duplicates are kept: a reason added twice needs two removals.
void UITutorialLocker::AddLock(std::string reason) {
    _lockReasons.push_back(std::move(reason));
}

void UITutorialLocker::RemoveLock(const std::string& reason) {
    auto found = std::find(_lockReasons.begin(), _lockReasons.end(), reason);
    if (found != _lockReasons.end()) _lockReasons.erase(found);
}

void UITutorialLocker::ShowAlert(const std::string& text) {
    if (auto notices = _notices) notices->Show(std::make_shared<TextNoticeModel>(text));
}

}  // namespace Core::UI
