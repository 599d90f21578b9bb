/*
 * Fits a full-screen panel to the drawable part of the screen by turning a pixel rectangle into
 * anchors. The rectangle starts as the display's own safe area or a simulated device's, then loses
 * the bands held in one static list that the instances share. Awake and Update go through Refresh,
 * which applies a rectangle when it differs from the last one, while Start applies it regardless.
 * Awake must find a RectTransform first, or the later steps do nothing.
 */
#include "Core/UI/Layout/SafeArea.h"

#include <algorithm>
#include <array>

#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

using Engine::Device::Display;
using Engine::Device::ScreenRect;

namespace {

struct SimRects {
    ScreenRect portrait;
    ScreenRect landscape;
};

// Normalized safe rectangles (portrait, landscape) of the simulated devices.
const SimRects* SimRectsOf(SimDevice device) {
    // The row order must match the indices returned below. A rectangle is x, y, width and height
    // as fractions of the screen: on a 1125 by 2436 portrait screen the first row gives y 102 and
    // height 2202.
    static const std::array<SimRects, 4> rects{{
        {{0.f, 102.f / 2436.f, 1.f, 2202.f / 2436.f},
         {132.f / 2436.f, 63.f / 1125.f, 2172.f / 2436.f, 1062.f / 1125.f}},
        {{0.f, 102.f / 2688.f, 1.f, 2454.f / 2688.f},
         {132.f / 2688.f, 63.f / 1242.f, 2424.f / 2688.f, 1179.f / 1242.f}},
        {{0.f, 0.f, 1.f, 2789.f / 2960.f}, {0.f, 0.f, 2789.f / 2960.f, 1.f}},
        {{0.f, 0.f, 1.f, 2789.f / 2960.f}, {171.f / 2960.f, 0.f, 2789.f / 2960.f, 1.f}},
    }};
    switch (device) {
        case SimDevice::iPhoneX:
            return &rects[0];
        case SimDevice::iPhoneXsMax:
            return &rects[1];
        case SimDevice::Pixel3XL_LSL:
            return &rects[2];
        case SimDevice::Pixel3XL_LSR:
            return &rects[3];
        case SimDevice::None:
            break;
    }
    // Null tells ComputeSafeArea to keep the display's own area.
    return nullptr;
}

}  // namespace

std::vector<std::pair<std::string, std::pair<AnchorPosition, int>>>& SafeArea::Unsafe() {
    static std::vector<std::pair<std::string, std::pair<AnchorPosition, int>>> bands;
    return bands;
}

void SafeArea::RegisterUnsafeArea(const std::string& id, AnchorPosition edge, int size) {
    auto& bands = Unsafe();
    const bool known =
        std::any_of(bands.begin(), bands.end(), [&](const auto& band) { return band.first == id; });
    if (!known) bands.emplace_back(id, std::make_pair(edge, size));
}

void SafeArea::UnregisterUnsafeArea(const std::string& id) {
    auto& bands = Unsafe();
    std::erase_if(bands, [&](const auto& band) { return band.first == id; });
}

void SafeArea::ClearUnsafeAreas() {
    Unsafe().clear();
}

ScreenRect SafeArea::ComputeSafeArea() {
    ScreenRect area = Display::SafeArea();
    if (const auto* sim = SimRectsOf(_sim)) {
        const auto width = static_cast<float>(Display::ScreenWidth());
        const auto height = static_cast<float>(Display::ScreenHeight());
        // A square screen counts as landscape.
        const ScreenRect& n = height > width ? sim->portrait : sim->landscape;
        area = {n.x * width, n.y * height, n.width * width, n.height * height};
    }
    for (const auto& [id, band] : Unsafe()) {
        const auto size = static_cast<float>(band.second);
        switch (band.first) {
            case AnchorPosition::TopCenter:
                area.height -= size;
                break;
            // With the origin at the bottom-left, a bottom band also lifts y: a height of 920 from
            // y 0 with a band of 60 becomes 860 from y 60. A top band just lowers the height.
            case AnchorPosition::BottomCenter:
                area.y += size;
                area.height -= size;
                break;
            case AnchorPosition::CenterLeft:
                area.x += size;
                area.width -= size;
                break;
            case AnchorPosition::CenterRight:
                area.width -= size;
                break;
            default:
                break;
        }
    }
    return area;
}

void SafeArea::Awake() {
    _hasPanel = GetRectTransform() != nullptr;
    if (!_hasPanel) {
        Engine::Log::Error("Cannot apply safe area - no RectTransform found on " + Name());
        Engine::Scene::Destroy(GetGameObject());
        return;
    }
    Refresh();
}

void SafeArea::Update() {
    Refresh();
}

void SafeArea::Start() {
    if (_hasPanel) ApplySafeArea(ComputeSafeArea());
}

void SafeArea::Refresh() {
    if (!_hasPanel) return;
    const ScreenRect area = ComputeSafeArea();
    if (area != _safeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(ScreenRect rect) {
    // The rectangle is kept before the axis overrides below, since Refresh compares it with the
    // raw result of ComputeSafeArea. Keeping the widened one would make the two differ frame after
    // frame.
    _safeArea = rect;
    const auto width = static_cast<float>(Display::ScreenWidth());
    const auto height = static_cast<float>(Display::ScreenHeight());
    if (!_conformX) {
        rect.x = 0.f;
        rect.width = width;
    }
    if (!_conformY) {
        rect.y = 0.f;
        rect.height = height;
    }
    // A screen of no size (a window minimised to nothing) leaves the anchors as they are.
    auto panel = GetRectTransform();
    if (!panel || width <= 0.f || height <= 0.f) return;
    // Anchors are fractions of the screen: y 60 and height 860 on a screen 960 high give 0.0625
    // and about 0.958.
    panel->SetAnchorMin({rect.x / width, rect.y / height});
    panel->SetAnchorMax({(rect.x + rect.width) / width, (rect.y + rect.height) / height});
    panel->SetAnchoredPosition({0.f, 0.f});
}

}  // namespace Core::UI
