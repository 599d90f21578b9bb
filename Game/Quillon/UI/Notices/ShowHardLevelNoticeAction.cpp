/*
 * Puts a hand restriction on the level context, shows a notice and waits for it to hide, then
 * lifts the restriction. Both services are optional: without the context the notice shows
 * unrestricted, and without the controller the restriction comes off again at once.
 */
#include "Game/Quillon/UI/Notices/ShowHardLevelNoticeAction.h"

#include "Core/UI/Notices/NoticeController.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Model/HandRestriction.h"
#include "Game/Quillon/UI/Notices/HardLevelNoticeModel.h"

namespace Game::Quillon {

void ShowHardLevelNoticeAction::Inject(Engine::Container::Injector& injector) {
    _context = injector.TryGet<QuillonGameContext>();
    _noticeController = injector.TryGet<Core::UI::NoticeController>();
}

Engine::Tasks::Task<> ShowHardLevelNoticeAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Local copies keep both objects alive across the wait below, whatever happens to the fields
    // meanwhile.
    auto context = _context;
    auto notices = _noticeController;
    auto restriction = std::make_shared<HandRestriction>(-1);
    if (context) context->AddRestriction(restriction);
    // The restriction goes however the notice ends: a slot left restricted would lock the hand.
    std::exception_ptr failure;
    try {
        if (notices) {
            auto model = std::make_shared<HardLevelNoticeModel>();
            notices->Show(model);
            co_await Engine::Tasks::WithCancellation(model->HideCompletion(), token);
        }
    } catch (...) {
        // Holds any exception, from Show or from the wait, until the restriction is off; it is
        // then rethrown so the caller still sees it.
        failure = std::current_exception();
    }
    if (context) context->RemoveRestriction(restriction);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Game::Quillon
