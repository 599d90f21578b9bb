/*
 * Gives each background type a clear colour and equips a camera object to switch between them by
 * state name. AddLevelBackground builds one colour entry per type, hands the names and the tint to
 * a state container, and gives that container to the view it returns.
 */
#include "Game/Quillon/View/Board/LevelBackground.h"

#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/View/Board/BackgroundView.h"

namespace Game::Quillon {

void StateViewCameraColor::Apply(Engine::Render::Camera& target, const CameraColorStateData& data) {
    target.SetBackgroundColor(data.Color);
}

const char* LevelBackgroundColor(BackgroundType type) {
    switch (type) {
        case BackgroundType::Blue:
            return "#2B2D6E";
        case BackgroundType::Yellow:
            return "#6B4A14";
        case BackgroundType::Green:
            return "#1F5C4B";
        case BackgroundType::Violet:
            return "#4E2A7E";
    }
    // Reached only by a value outside the four kinds, such as a number cast to the enum; it gets
    // Blue's colour.
    return "#2B2D6E";
}

std::shared_ptr<BackgroundView> AddLevelBackground(const std::shared_ptr<Engine::Scene::GameObject>& camera) {
    std::vector<std::string> states;
    auto tint = camera->AddComponent<StateViewCameraColor>();
    for (auto type :
         {BackgroundType::Blue, BackgroundType::Yellow, BackgroundType::Green, BackgroundType::Violet}) {
        states.emplace_back(BackgroundTypeName(type));
        CameraColorStateData data;
        // The entry and the container's list use the same string, so a state name finds its
        // colour.
        data.SetStates({states.back()});
        data.Color = Engine::Render::ColorFromHex(LevelBackgroundColor(type));
        tint->Data().push_back(data);
    }
    CameraColorStateData fallback;
    fallback.Color = Engine::Render::ColorFromHex(LevelBackgroundColor(BackgroundType::Blue));
    tint->SetDefault(fallback);
    auto container = camera->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({tint});
    container->Validate();
    // Comes after the states and views are set, because the container needs both to apply Blue.
    container->SetState(BackgroundTypeName(BackgroundType::Blue));
    auto view = camera->AddComponent<BackgroundView>();
    view->SetStateViewContainer(container);
    return view;
}

}  // namespace Game::Quillon
