#pragma once

#include <memory>

#include "Engine/Scene/Math.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Advisor/TutorialAdvisor.h"

namespace Engine::Animation {
class SkeletonAnimation;
}
namespace Engine::Render {
class Camera;
}

namespace Game::Advisor {

// The tap pointer: a hand on a board cell or a screen element that plays "start", then
// "push" in a loop, and follows its anchor every frame while the anchor lives. A board
// position goes through the gameplay camera's viewport into the interface camera's world.
class QuillonTapAdvisor final : public TutorialAdvisor<QuillonTapAdvisorModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetSkeleton(const std::shared_ptr<Engine::Animation::SkeletonAnimation>& skeleton) {
        _skeleton = skeleton;
    }
    std::shared_ptr<Engine::Animation::SkeletonAnimation> Skeleton() const { return _skeleton.lock(); }
    void SetCameras(std::shared_ptr<Engine::Render::Camera> gameplay,
                    std::shared_ptr<Engine::Render::Camera> ui) {
        _cameraGameplay = std::move(gameplay);
        _cameraUI = std::move(ui);
    }

    // The board position in the interface camera's world; unchanged without both cameras.
    Engine::Scene::Vec3 GetWorldToUI(Engine::Scene::Vec3 world) const;
    void UpdatePosition();

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void Update() override;

private:
    Engine::Tasks::Task<> PlayStartAnimation(Engine::Tasks::CancellationToken token);

    std::weak_ptr<Engine::Animation::SkeletonAnimation> _skeleton;
    std::shared_ptr<Engine::Render::Camera> _cameraGameplay;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    // The model and its anchor while shown, so that the frame update takes no new handles.
    std::shared_ptr<QuillonTapAdvisorModel> _model;
    bool _isDynamic = false;
};

}  // namespace Game::Advisor
