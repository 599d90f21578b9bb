#pragma once

#include "Core/UI/Notices/SlidingNotice.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// The kit's notice: it slides in, then at once starts its own hide; about 3 s in all.
class TextNotice final : public SlidingNotice<TextNoticeModel> {
protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
};

}  // namespace Core::UI
