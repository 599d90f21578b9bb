#include "Game/Advisor/TutorialCoverFade.h"

#include "Core/UI/Base/UIModelView.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advisor/TutorialCover.h"

namespace Game::Advisor {

void TutorialCoverFade::Inject(Engine::Container::Injector& injector) {
    auto cover = injector.TryGet<TutorialCover>();
    _cover = cover;
    // The level's frame updates stop while a paused level shows a window: the cover tells
    // its views when a window comes or goes.
    if (cover) cover->AddView(SharedFromThis<TutorialCoverFade>());
}

void TutorialCoverFade::SetShownAlpha(float alpha) {
    _shownAlpha = alpha;
    Apply();
}

void TutorialCoverFade::Apply() {
    auto cover = _cover.lock();
    // A pooled view shows one model after another; each starts under no window.
    auto view = GetComponent<Core::UI::UIModelView>();
    std::shared_ptr<const void> model = view ? view->BoundModel() : nullptr;
    if (cover && model && model != _model.lock()) {
        _model = model;
        _since = cover->Now();
    }
    _covered = cover && cover->IsCovered(_since);
    if (auto group = GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(_covered ? 0.f : _shownAlpha);
}

}  // namespace Game::Advisor
