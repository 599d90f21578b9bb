#pragma once

#include <memory>
#include <utility>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Notices/Notice.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

// The group's slide to y and fade to alpha as one sequence, or none when the group is gone.
std::shared_ptr<Engine::Tween::Sequence> SlideNoticeGroup(
    const std::shared_ptr<Engine::UI::CanvasGroup>& group, float y, float alpha, float duration,
    Engine::Tween::Ease ease);

// A notice whose group slides from _showYPosition to its place while it fades in (2 s,
// out-back) and slides to _hideYPosition while it fades out (1 s, in-back). What ends the
// stay is the derived notice's choice: it awaits SlideIn in its ShowCompletion.
template <class TModel>
class SlidingNotice : public Notice<TModel> {
public:
    static constexpr float ShowDuration = 2.f;
    static constexpr float HideDuration = 1.f;

    void SetViews(std::shared_ptr<Core::Localization::LocalizationModule> locale,
                  std::shared_ptr<Engine::UI::CanvasGroup> group) {
        _locale = std::move(locale);
        _group = std::move(group);
    }
    const std::shared_ptr<Core::Localization::LocalizationModule>& Locale() const { return _locale; }
    const std::shared_ptr<Engine::UI::CanvasGroup>& Group() const { return _group; }
    float ShowYPosition() const { return _showYPosition; }
    void SetShowYPosition(float y) { _showYPosition = y; }
    float HideYPosition() const { return _hideYPosition; }
    void SetHideYPosition(float y) { _hideYPosition = y; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken) override {
        if (auto model = this->Model(); model && Engine::Scene::IsAlive(_locale))
            _locale->UpdateKey(model->Text());
        if (Engine::Scene::IsAlive(_group)) {
            _group->GetTransform()->SetLocalPosition({0.f, _showYPosition, 0.f});
            _group->SetAlpha(0.f);
        }
        return Engine::Tasks::CompletedTask();
    }

    // The entrance; the sequence is made before the first suspension, so nothing of this
    // notice is touched after it resumes.
    Engine::Tasks::Task<> SlideIn(Engine::Tasks::CancellationToken token) {
        if (auto sequence = SlideNoticeGroup(_group, 0.f, 1.f, ShowDuration, Engine::Tween::Ease::OutBack))
            co_await sequence->AwaitCompletion(token, Engine::Tween::TweenCancelBehaviour::Complete);
    }

    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override {
        if (auto sequence =
                SlideNoticeGroup(_group, _hideYPosition, 0.f, HideDuration, Engine::Tween::Ease::InBack))
            co_await sequence->AwaitCompletion(token,
                                               Engine::Tween::TweenCancelBehaviour::CompleteAndCancelAwait);
    }

private:
    std::shared_ptr<Core::Localization::LocalizationModule> _locale;
    std::shared_ptr<Engine::UI::CanvasGroup> _group;
    float _showYPosition = 0.f;
    float _hideYPosition = 250.f;
};

}  // namespace Core::UI
