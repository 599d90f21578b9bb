#include "Core/UI/Notices/TextNotice.h"

namespace Core::UI {

Engine::Tasks::Task<> TextNotice::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<TextNotice>();
    co_await self->SlideIn(token);
    // A text notice stays only as long as its entrance.
    if (!token.IsCancellationRequested()) self->Hide().Forget();
}

}  // namespace Core::UI
