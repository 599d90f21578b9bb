#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Game/JourneyMeta/View/BoardClip.h"

namespace {

using Engine::Scene::GameObject;
using Game::JourneyMeta::View::BoardClip;

// A piece of the map 1 unit tall at `y`, with a second renderer 0.5 above it (a cell's
// number or a marker): the piece counts as a whole.
std::shared_ptr<GameObject> Piece(const std::shared_ptr<GameObject>& field, float y) {
    auto piece = GameObject::Create("Piece", field);
    piece->GetTransform()->SetLocalPosition({0.f, y, 0.f});
    piece->AddComponent<Engine::Render::SpriteRenderer>()->SetSize({1.f, 1.f});
    auto top = GameObject::Create("Top", piece);
    top->GetTransform()->SetLocalPosition({0.f, 0.5f, 0.f});
    top->AddComponent<Engine::Render::SpriteRenderer>()->SetSize({0.2f, 0.2f});
    return piece;
}

bool Drawn(const GameObject& piece) {
    for (auto& renderer : piece.GetComponentsInChildren<Engine::Render::SpriteRenderer>(true))
        if (!renderer->Visible()) return false;
    return true;
}

struct ClipCase {
    const char* name;
    float y;  // on a field standing at 1: the piece spans y + 0.5 .. y + 1.6 in the world
    std::optional<float> top;
    std::optional<float> bottom;
    bool drawn;
};

class BoardClipTest : public ::testing::TestWithParam<ClipCase> {
protected:
    ~BoardClipTest() override { Engine::Scene::SceneManager::Instance().Reset(); }
    Engine::Runtime::TestLoop loop;
};

TEST_P(BoardClipTest, APieceIsDrawnOnlyWhileWhollyBetweenTheBars) {
    auto field = GameObject::Create("FieldRoot");
    field->GetTransform()->SetPosition({0.f, 1.f, 0.f});
    auto piece = Piece(field, GetParam().y);
    BoardClip::Apply(*field, {GetParam().top, GetParam().bottom});
    EXPECT_EQ(Drawn(*piece), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Band, BoardClipTest,
                         ::testing::Values(ClipCase{"Inside", 2.f, 6.f, -2.f, true},
                                           // Its number's top reaches past the top edge.
                                           ClipCase{"NumberUnderTheTopBar", 4.5f, 6.f, -2.f, false},
                                           ClipCase{"AboveTheTopBar", 9.f, 6.f, -2.f, false},
                                           ClipCase{"JustUnderTheTopEdge", 4.3f, 6.f, -2.f, true},
                                           ClipCase{"UnderTheBottomEdge", -2.8f, 6.f, -2.f, false},
                                           ClipCase{"NoTopAnchor", 9.f, std::nullopt, -2.f, true},
                                           ClipCase{"NoAnchors", -9.f, std::nullopt, std::nullopt, true}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                             return std::string(info.param.name);
                         });

// A piece scrolled back into the band is drawn again; one with no renderer is left alone.
TEST(BoardClipWalkTest, APieceScrolledBackIntoTheBandShowsAgain) {
    Engine::Runtime::TestLoop loop;
    auto field = GameObject::Create("FieldRoot");
    auto piece = Piece(field, 7.f);
    GameObject::Create("Empty", field);
    const BoardClip::Band band{6.f, -2.f};
    BoardClip::Apply(*field, band);
    EXPECT_FALSE(Drawn(*piece));
    field->GetTransform()->SetPosition({0.f, -2.1f, 0.f});
    BoardClip::Apply(*field, band);
    EXPECT_TRUE(Drawn(*piece));
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
