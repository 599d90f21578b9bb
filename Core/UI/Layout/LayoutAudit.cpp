/*
 * Finds texts that do not fit, texts that crowd their background and drawn views that collide, and
 * reports each as a line of text. Check sends each active root through Collect, which stores drawn
 * images and texts as boxes in one shared list and tests each text on the way. CheckOverlaps then
 * compares the boxes in pairs, so it has to run after the last root is collected.
 */
#include "Core/UI/Layout/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "Core/UI/Base/Layered.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::GameObject;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

// One drawn image or text, its box already cut to the masks around it; `shown` stays empty for an
// image.
struct View {
    std::shared_ptr<GameObject> object;
    std::string path;
    Rect box;  // reference pixels from the screen's lower left
    bool text = false;
    std::string shown;
};

// A local rect of `rect` on the screen, in the reference pixels of its root canvas.
std::optional<Rect> OnScreen(const Engine::Scene::RectTransform& rect, Rect local) {
    auto canvas = rect.GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas) return std::nullopt;
    // Reference pixels are those of the outermost canvas, whose scaler sets the factor.
    auto root = canvas;
    for (auto up = canvas->Owner().Parent(); up; up = up->Parent())
        if (auto above = up->GetComponent<Engine::UI::Canvas>()) root = above;
    const float scale = root->ScaleFactor();
    // The bounds start inside out so that the first corner sets them. Taking the extremes of four
    // corners gives an upright box even for a rotated or mirrored view.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec3 corner : {Vec3{local.x, local.y, 0.f}, Vec3{local.XMax(), local.y, 0.f},
                        Vec3{local.x, local.YMax(), 0.f}, Vec3{local.XMax(), local.YMax(), 0.f}}) {
        Vec2 p = canvas->CanvasWorldToScreen(rect.TransformPoint(corner));
        lo = Vec2::Min(lo, p);
        hi = Vec2::Max(hi, p);
    }
    return Rect::MinMax(lo.x / scale, lo.y / scale, hi.x / scale, hi.y / scale);
}

// Touching edges count as no overlap: spans 0 to 10 and 10 to 20 share nothing.
std::optional<Rect> Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect::MinMax(x0, y0, x1, y1);
}

// A negative `by` grows the rect, which is how the overlap check adds its padding.
Rect Inset(Rect r, float by) {
    return Rect::MinMax(r.x + by, r.y + by, r.XMax() - by, r.YMax() - by);
}

bool Inside(Rect inner, Rect outer) {
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.XMax() <= outer.XMax() + Slack &&
           inner.YMax() <= outer.YMax() + Slack;
}

bool IsAncestor(const GameObject& ancestor, const GameObject& object) {
    for (auto up = object.Parent(); up; up = up->Parent())
        if (up.get() == &ancestor) return true;
    return false;
}

// Whether the object or one of its ancestors below `stop` is marked as layered on purpose.
bool LayeredBelow(const GameObject& object, const GameObject* stop) {
    // The object itself is included and `stop` is not. With a null `stop`, as for views in
    // separate trees, the walk runs to the top.
    for (auto at = object.shared_from_this(); at && at.get() != stop; at = at->Parent())
        if (auto mark = at->GetComponent<Layered>(); mark && mark->Enabled()) return true;
    return false;
}

// Climbs from `a`, itself included, to the first object that is `b` or holds it; null when they
// share no ancestor.
const GameObject* CommonAncestor(const GameObject& a, const GameObject& b) {
    for (auto up = a.shared_from_this(); up; up = up->Parent())
        if (up.get() == &b || IsAncestor(*up, b)) return up.get();
    return nullptr;
}

// A colour alpha of 0.5 under a group alpha of 0.02 gives 0.01, below the 0.02 at which the
// callers count a graphic as drawn.
float DrawnAlpha(const GameObject& object, const Engine::UI::Graphic& graphic) {
    return graphic.GetColor().a * Engine::UI::ResolveGroups(object).alpha;
}

std::string Describe(const View& view) {
    return view.text ? fmt::format("{} \"{}\"", view.path, view.shown) : view.path;
}

class Auditor {
public:
    // Walks the tree depth first. `clip` is passed by value, so a mask narrows it for its own
    // branch and not for its siblings.
    void Collect(const std::shared_ptr<GameObject>& object, const std::string& path,
                 std::optional<Rect> clip) {
        if (!Engine::Scene::IsAlive(object) || !object->ActiveSelf()) return;
        auto rect = object->GetRectTransform();
        if (rect) {
            if (auto image = object->GetComponent<Engine::UI::Image>();
                image && image->IsActiveAndEnabled() && DrawnAlpha(*object, *image) > 0.02f) {
                Add(object, path, image->DrawnRect(), clip, false, "");
            }
            if (auto text = object->GetComponent<Engine::UI::Text>();
                text && text->IsActiveAndEnabled() && DrawnAlpha(*object, *text) > 0.02f &&
                text->GetText().find_first_not_of(" \n") != std::string::npos) {
                CheckText(object, path, *text, clip);
            }
            // This comes after the object's own image and text were added, so a mask cuts its
            // descendants but not itself. Nested masks intersect, and once nothing is left the
            // branch is skipped.
            if (auto mask = object->GetComponent<Engine::UI::Mask>(); mask && mask->Enabled()) {
                auto area = OnScreen(*rect, rect->GetRect());
                if (area) clip = clip ? Intersect(*clip, *area) : area;
                if (!clip) return;
            }
        }
        for (auto& child : object->Children()) Collect(child, path + "/" + child->Name(), clip);
    }

    void CheckOverlaps() {
        for (std::size_t i = 0; i < _views.size(); ++i) {
            for (std::size_t j = i + 1; j < _views.size(); ++j) {
                const View& a = _views[i];
                const View& b = _views[j];
                // An object that draws both an image and a text is in the list twice; that pair is
                // skipped like views nested in one another.
                if (a.object == b.object || IsAncestor(*a.object, *b.object) ||
                    IsAncestor(*b.object, *a.object))
                    continue;
                // A text's lines keep their distance from what lies beside them; shapes may
                // share an edge.
                Rect first = a.box, second = b.box;
                // Only one side of a pair grows, so two texts need a gap of 8, not 16. Two shapes
                // lose half a pixel on each side and may overlap by up to 1.
                if (a.text) {
                    first = Inset(first, -LayoutAudit::Padding);
                } else if (b.text) {
                    second = Inset(second, -LayoutAudit::Padding);
                } else {
                    first = Inset(first, 0.5f);
                    second = Inset(second, 0.5f);
                }
                if (!Intersect(first, second)) continue;
                // Only a mark below the common ancestor counts: one on a parent of both says
                // nothing about how the two lie over each other.
                const GameObject* common = CommonAncestor(*a.object, *b.object);
                if (LayeredBelow(*a.object, common) || LayeredBelow(*b.object, common)) continue;
                _faults.push_back(fmt::format("overlap: {} with {}", Describe(a), Describe(b)));
            }
        }
    }

    std::vector<std::string> TakeFaults() { return std::move(_faults); }

private:
    void Add(const std::shared_ptr<GameObject>& object, const std::string& path, Rect local,
             const std::optional<Rect>& clip, bool text, std::string shown) {
        if (local.width <= 0.f || local.height <= 0.f) return;
        auto box = OnScreen(*object->GetRectTransform(), local);
        if (!box) return;
        if (clip) {
            box = Intersect(*box, *clip);
            if (!box) return;
        }
        _views.push_back({object, path, *box, text, std::move(shown)});
    }

    void CheckText(const std::shared_ptr<GameObject>& object, const std::string& path,
                   const Engine::UI::Text& text, const std::optional<Rect>& clip) {
        auto rect = object->GetRectTransform();
        // A mirrored ancestor makes the x scale negative; the measurer gets the size without the
        // sign.
        const float pixelScale = std::fabs(rect->LossyScale().x);
        const auto extent = text.Measure(pixelScale);
        const auto& shown = text.GetText();
        const Rect own = rect->GetRect();
        // Fit is judged before clipping, so a label scrolled out of its mask can still be
        // reported.
        if (!extent.fits)
            _faults.push_back(
                fmt::format("cut: {} \"{}\" needs {:.0f} x {:.0f} at size {} in {:.0f} x {:.0f}", path, shown,
                            extent.box.width, extent.box.height, extent.size, own.width, own.height));
        if (extent.brokeWord) _faults.push_back(fmt::format("broken word: {} \"{}\"", path, shown));
        Add(object, path, extent.box, clip, true, shown);
        if (_views.empty() || _views.back().object != object) return;
        // The shape the text is drawn on: its lines keep clear of its edges.
        for (auto up = object->Parent(); up; up = up->Parent()) {
            auto image = up->GetComponent<Engine::UI::Image>();
            // Images that do not draw are passed over, so an invisible holder is not taken for the
            // text's background.
            if (!image || !image->IsActiveAndEnabled() || DrawnAlpha(*up, *image) <= 0.02f) continue;
            auto ground = OnScreen(*up->GetRectTransform(), image->DrawnRect());
            if (!ground) break;
            // Lines carry their own room above and below; across, a caption needs air.
            const float across = std::min(LayoutAudit::Margin, ground->width * 0.15f);
            // A ground 100 wide keeps 15 free at each side, one 400 wide the full 32.
            const Rect room = Rect::MinMax(ground->x + across, ground->y + 2.f, ground->XMax() - across,
                                           ground->YMax() - 2.f);
            if (!Inside(_views.back().box, room))
                _faults.push_back(
                    fmt::format("crowded: {} \"{}\" reaches the edge of {}", path, shown, up->Name()));
            // The nearest drawn shape decides; those further up are not tested.
            break;
        }
    }

    std::vector<View> _views;
    std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> LayoutAudit::Check(const std::vector<std::shared_ptr<GameObject>>& roots) {
    Auditor auditor;
    for (const auto& root : roots) {
        // A root may hang under an inactive parent, which Collect would miss because it looks at
        // ActiveSelf only.
        if (!Engine::Scene::IsAlive(root) || !root->ActiveInHierarchy()) continue;
        auditor.Collect(root, root->Name(), std::nullopt);
    }
    auditor.CheckOverlaps();
    return auditor.TakeFaults();
}

}  // namespace Core::UI
