#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Game::Advisor {

class TutorialCover;

// On the root of a tutorial pointer or hint view: draws the object's canvas group at the alpha
// the view asks for, and transparent while the level's tutorial cover is over the view (a
// window opened after the view began to show, a playing ad). Without a cover it only passes
// the view's alpha on.
class TutorialCoverFade final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetCover(const std::shared_ptr<TutorialCover>& cover) { _cover = cover; }

    // The view's own alpha, drawn while it is not covered.
    void SetShownAlpha(float alpha);
    float ShownAlpha() const { return _shownAlpha; }
    // As applied on the last frame.
    bool IsCovered() const { return _covered; }

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    // Weak: a pooled view does not keep the level's services alive.
    std::weak_ptr<TutorialCover> _cover;
    // The model the view showed when the cover was last asked, and the cover's count of
    // windows then: only the windows opened after the view took a model lie over it.
    std::weak_ptr<const void> _model;
    std::uint64_t _since = 0;
    float _shownAlpha = 1.f;
    bool _covered = false;
};

}  // namespace Game::Advisor
