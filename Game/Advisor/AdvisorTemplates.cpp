/*
 * Builds the four pointer objects from rounded rectangles and registers a builder for each under
 * its model's address. Each builder starts with a zero-size root whose origin is the point aimed
 * at, adds the view component and hangs the shapes below it. The hand, tap and drag pointers share
 * one hand drawing and one table of animation lengths, which their views use to time their steps.
 * Creation order matters throughout, since later siblings are drawn over earlier ones.
 */
#include "Game/Advisor/AdvisorTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Image.h"
#include "Game/Advisor/ArrowAdvisor.h"
#include "Game/Advisor/ArrowAdvisorModel.h"
#include "Game/Advisor/DragAdvisor.h"
#include "Game/Advisor/DragAdvisorModel.h"
#include "Game/Advisor/HandAdvisor.h"
#include "Game/Advisor/HandAdvisorModel.h"
#include "Game/Advisor/QuillonTapAdvisor.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Advisor/TutorialCoverFade.h"

namespace Game::Advisor {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

constexpr const char* Fill = "#FFFFFF";
constexpr const char* Rim = "#5A4FCF";
// Added on every side, so a rim shape is 16 wider and higher than its fill.
constexpr float RimWidth = 8.f;

// One rounded rectangle: its centre, size and corner radius are those of the fill, and the
// rotation is in degrees around z.
struct Part {
    const char* name;
    Vec2 position;
    Vec2 size;
    float radius;
    float rotation = 0.f;
};

// Centred shapes at their positions from the parent's pivot; every rim is drawn before every
// fill, so the parts read as one outlined silhouette.
void Shapes(const std::shared_ptr<GameObject>& parent, std::initializer_list<Part> parts) {
    // Two passes over the same parts: with rim and fill made together, the rim of a later part
    // would cut across the fill of an earlier one.
    for (bool rim : {true, false}) {
        for (const auto& [name, position, size, radius, rotation] : parts) {
            auto object = GameObject::CreateUI(std::string(name) + (rim ? "Rim" : ""), parent);
            auto rect = object->GetRectTransform();
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition(position);
            // The finger of 48 x 136 with radius 24 gets a rim of 64 x 152 with radius 32. The
            // radius grows with the size, which keeps the outline equally wide around the corners.
            const float grow = rim ? 2.f * RimWidth : 0.f;
            rect->SetSizeDelta({size.x + grow, size.y + grow});
            if (rotation != 0.f) rect->SetLocalEulerAngles({0.f, 0.f, rotation});
            auto image = object->AddComponent<Engine::UI::Image>();
            image->SetColor(Engine::Render::ColorFromHex(rim ? Rim : Fill));
            image->SetCornerRadius(radius + (rim ? RimWidth : 0.f));
            // The shapes take no presses, so the control under the pointer can still be hit.
            image->SetRaycastTarget(false);
        }
    }
}

// With no size and a centred pivot, moving the root puts its origin exactly on the target, and the
// children keep their offsets from it.
std::shared_ptr<GameObject> Root(const char* name) {
    auto root = GameObject::CreateUI(name);
    auto rect = root->GetRectTransform();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.f, 0.f});
    return root;
}

// The flat hand on its skeleton; the fingertip stands on the parent's origin, the target, and
// the palm hangs below and right.
std::shared_ptr<Engine::Animation::SkeletonAnimation> Hand(const std::shared_ptr<GameObject>& root) {
    auto hand = GameObject::CreateUI("Hand", root);
    auto skeleton =
        hand->AddComponent<Engine::Animation::SkeletonAnimation>(AdvisorTemplates::HandSkeleton());
    // The finger is centred at y -64 and 136 high, so its fill runs from -132 to 4 and the tip
    // sits at the origin. The palm reaches up to -110, which overlaps the finger by 22 and hides
    // the joint.
    Shapes(hand, {{"Thumb", {-62.f, -150.f}, {44.f, 96.f}, 22.f, 35.f},
                  {"Palm", {14.f, -176.f}, {136.f, 132.f}, 40.f},
                  {"Finger", {0.f, -64.f}, {48.f, 136.f}, 24.f}});
    return skeleton;
}

std::shared_ptr<GameObject> BuildHand() {
    auto root = Root("HandAdvisor");
    auto view = root->AddComponent<HandAdvisor>();
    view->SetSkeleton(Hand(root));
    return root;
}

std::shared_ptr<GameObject> BuildTap() {
    auto root = Root("TapPointer");
    auto view = root->AddComponent<QuillonTapAdvisor>();
    view->SetSkeleton(Hand(root));
    root->AddComponent<TutorialCoverFade>();
    return root;
}

// A soft ring where the finger presses and a mint streak behind the hand, under the hand.
std::shared_ptr<GameObject> BuildDrag() {
    auto root = Root("DragPointer");
    auto view = root->AddComponent<DragAdvisor>();
    auto trail = GameObject::CreateUI("Trail", root);
    auto trailRect = trail->GetRectTransform();
    trailRect->SetAnchorMin({0.5f, 0.5f});
    trailRect->SetAnchorMax({0.5f, 0.5f});
    trailRect->SetSizeDelta({36.f, 36.f});
    auto streak = trail->AddComponent<Engine::UI::Image>();
    streak->SetColor(Engine::Render::ColorFromHex("#6EE7C8B0"));
    streak->SetCornerRadius(18.f);
    streak->SetRaycastTarget(false);
    auto circle = GameObject::CreateUI("Circle", root);
    Shapes(circle, {{"Ring", {0.f, 0.f}, {96.f, 96.f}, 48.f}});
    // Runs after Shapes, because it finds only images that already exist; it makes both the ring's
    // rim and its fill half transparent.
    for (auto& image : circle->GetComponentsInChildren<Engine::UI::Image>(true)) image->SetAlpha(0.5f);
    // Hand(root) is called after the trail and circle were created, so the hand becomes the last
    // sibling and is drawn on top.
    view->SetViews(Hand(root), circle, trail);
    // Units per second, in place of the view's default of 1: a drag over 600 units takes 0.5
    // seconds.
    view->SetSpeed(1200.f);
    // DragAdvisor::SetVisible looks for this component and hands it the alpha instead of writing
    // to the canvas group.
    root->AddComponent<TutorialCoverFade>();
    return root;
}

// Points up from its origin before the model's rotation.
std::shared_ptr<GameObject> BuildArrow() {
    // The head is a square of 80 turned by 45 degrees, so one corner points up, about 57 above its
    // centre at y -40. The shaft ends at y -36, inside the head, so no gap shows between them.
    auto root = Root("ArrowAdvisor");
    root->AddComponent<ArrowAdvisor>();
    Shapes(root,
           {{"Shaft", {0.f, -96.f}, {44.f, 120.f}, 12.f}, {"Head", {0.f, -40.f}, {80.f, 80.f}, 12.f, 45.f}});
    return root;
}

}  // namespace

// Created on the first call and shared by every hand afterwards. The views look animations up by
// name, and DragAdvisor spells "start", "drag" and "end" out, so a renamed entry has to be changed
// there too.
std::shared_ptr<const Engine::Animation::SkeletonData> AdvisorTemplates::HandSkeleton() {
    static const auto data = std::make_shared<const Engine::Animation::SkeletonData>(
        "Hand", std::vector<Engine::Animation::SkeletonData::Animation>{{HandAdvisor::Start, 0.35f},
                                                                        {HandAdvisor::Push, 0.8f},
                                                                        {"drag", 1.f},
                                                                        {HandAdvisor::End, 0.25f}});
    return data;
}

// The address is the link between model and view: each model passes the same constant to its base,
// so a new pointer needs an entry here as well as a model.
void AdvisorTemplates::Register() {
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    templates.Register(HandAdvisorModel::Address, &BuildHand);
    templates.Register(ArrowAdvisorModel::Address, &BuildArrow);
    templates.Register(QuillonTapAdvisorModel::Address, &BuildTap);
    templates.Register(DragAdvisorModel::Address, &BuildDrag);
}

}  // namespace Game::Advisor
