/*
 * Lays out, walks, batches and draws the canvases in sorting order, and answers pointer hits from
 * the same walked lists. Attach hooks UpdateLayout into the render phase and Draw into a screen
 * pass. Draw takes each canvas through EnsureWalked (object tree to flat items), Rebuild when
 * needed (items to joined vertex and index lists, split into runs) and Submit (runs to the
 * backend). Most steps are skipped or narrowed by comparing change stamps with the one stored when
 * the step last ran. The state per canvas lives in _order, so RefreshOrder has to come before
 * anything that reads it.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/ChangeStamp.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine::UI {

using Engine::Scene::GameObject;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

// What an object hands down to its children. It travels by value, so a group or mask alters it for
// its own subtree and not for the siblings that follow. An empty clip means unclipped, which
// differs from a clip of zero size.
struct WalkState {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;  // screen pixels from the lower left
};

// The upright box around the four projected corners, so a rotated mask clips to its bounding box
// and not to its slanted outline. The limits start inverted so that the first corner replaces
// both.
Rect ScreenRectOf(const Canvas& canvas, const Engine::Scene::RectTransform& rect) {
    auto corners = rect.WorldCorners();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& corner : corners) {
        Vec2 p = canvas.CanvasWorldToScreen(corner);
        lo = Vec2::Min(lo, p);
        hi = Vec2::Max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// No clip yet means b alone. The far edges are held at or above the near ones, so rects that do
// not meet give an empty rect and not a negative size: x ranges 0..10 and 20..30 give 20..20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The placement of one object as the walk carries it down: world matrix and rotation,
// computed from the parent's as Transform does through the parent chain.
struct Placement {
    Engine::Scene::Matrix4x4 world;
    Engine::Scene::Quaternion rotation;
};

// One matrix product per object, where asking each transform for its world matrix would climb the
// parent chain again. The rotation is carried beside the matrix because the matrix mixes it with
// scale; normalizing at each level keeps rounding from building up in deep trees.
Placement PlacementUnder(const Placement* parent, const Engine::Scene::Transform& transform) {
    Engine::Scene::Matrix4x4 local = transform.LocalMatrix();
    if (!parent) return {local, transform.LocalRotation()};
    return {parent->world * local, (parent->rotation * transform.LocalRotation()).Normalized()};
}

Placement PlacementOf(const GameObject& object) {
    const auto& transform = object.TransformRef();
    return {transform.LocalToWorldMatrix(), transform.Rotation()};
}

}  // namespace

UISystem& UISystem::Instance() {
    static UISystem system;
    return system;
}

// May be called repeatedly: an active layout subscription is kept, and the screen pass is removed
// before it is added again, so the canvases are not drawn twice in a frame.
void UISystem::Attach() {
    if (!_layout.Active()) {
        _layout = Engine::Runtime::MainLoop::Instance().Subscribe(
            Engine::Runtime::Phase::Render, [this] { UpdateLayout(); }, -100);
    }
    auto& render = Engine::Render::RenderSystem::Instance();
    render.RemoveScreenPass(_pass);
    _pass = render.AddScreenPass(ScreenPassOrder,
                                 [this](Engine::Render::IRenderBackend& backend) { Draw(backend); });
    _passRegistered = true;
}

void UISystem::Reset() {
    _layout.Reset();
    if (_passRegistered) Engine::Render::RenderSystem::Instance().RemoveScreenPass(_pass);
    _passRegistered = false;
    _list.Clear();
    _order.clear();
    _orderValid = false;
}

// Clearing the order drops the items and batches kept per canvas, but each graphic also holds its
// own geometry, which would still look current by its stamp. _repopulateAll makes Refresh ignore
// that until the next Draw has finished.
void UISystem::ForgetKept() {
    _order.clear();
    _orderValid = false;
    _repopulateAll = true;
}

void UISystem::RefreshOrder() {
    const auto& layers = Engine::Render::SortingLayers::Names();
    // The sort below depends on the layer names as well as on the canvases, so both must be as
    // they were for the order to stand.
    if (_orderValid && _orderAt == Engine::Scene::ChangeStamp::Structure() && _orderLayers == layers) {
        // A destroyed canvas reads as gone at once, before it is switched off at the end of
        // the frame. Until then its memory is still there.
        bool destroyed = std::any_of(_order.begin(), _order.end(),
                                     [](const CanvasState& state) { return state.canvas->IsDestroyed(); });
        if (!destroyed) return;
    }
    // The old states are set aside and not discarded, so a canvas that merely changes its position
    // in the order brings its items and batches along.
    std::vector<CanvasState> previous = std::move(_order);
    _order.clear();
    // Each canvas is paired with the object of its root canvas, whose stamps LatestChange reads
    // for nested canvases too. A nested canvas gets an entry of its own only if it is enabled and
    // overrides sorting; otherwise it is drawn within the walk of the canvas above it.
    std::vector<std::pair<std::shared_ptr<Canvas>, GameObject*>> found;
    for (auto& root : Canvas::RootCanvases()) {
        GameObject* rootObject = &root->Owner();
        found.emplace_back(root, rootObject);
        for (auto& nested : root->GetComponentsInChildren<Canvas>(false))
            if (nested != root && nested->Enabled() && nested->OverrideSorting())
                found.emplace_back(nested, rootObject);
    }
    // Layer first, then sorting order. Within one layer, root A at 0 with a nested N at 5 and root
    // B at 2 come out as A, B, N. The sort is stable, so on a tie a nested canvas stays after its
    // root.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        int la = Engine::Render::SortingLayers::IndexOf(a.first->SortingLayerName());
        int lb = Engine::Render::SortingLayers::IndexOf(b.first->SortingLayerName());
        if (la != lb) return la < lb;
        return a.first->SortingOrder() < b.first->SortingOrder();
    });
    for (auto& entry : found) {
        const auto& canvas = entry.first;
        GameObject* root = entry.second;
        // A canvas that stays keeps what it built.
        auto kept = std::find_if(previous.begin(), previous.end(),
                                 [&](const CanvasState& state) { return state.handle.lock() == canvas; });
        // A nested canvas now under another root starts from an empty state, because its stored
        // stamps were measured against the tree of the old root.
        if (kept != previous.end() && kept->root == root) {
            _order.push_back(std::move(*kept));
        } else {
            CanvasState state;
            state.handle = canvas;
            state.canvas = canvas.get();
            state.root = root;
            _order.push_back(std::move(state));
        }
    }
    _orderAt = Engine::Scene::ChangeStamp::Structure();
    _orderLayers = layers;
    _orderValid = true;
}

std::vector<std::shared_ptr<Canvas>> UISystem::CanvasesInOrder() {
    RefreshOrder();
    std::vector<std::shared_ptr<Canvas>> result;
    result.reserve(_order.size());
    for (auto& state : _order) result.push_back(state.canvas->SharedFromThis<Canvas>());
    return result;
}

bool UISystem::Volatile(const CanvasState& state) const {
    // A canvas drawn through a camera moves with it, which no stamp of the tree records.
    return state.canvas->GetRenderMode() == RenderMode::WorldSpace && state.canvas->WorldCamera();
}

// The newest stamp that can affect this canvas: structure, the tree under its root, and the
// objects above the root. Ancestors count with their own stamp only, since their tree stamps would
// bring in changes from unrelated branches. With structure at 12, tree at 15 and an ancestor at 20
// the result is 20, so work done at 18 is out of date.
std::uint64_t UISystem::LatestChange(const CanvasState& state, bool layoutOnly) const {
    std::uint64_t latest = Engine::Scene::ChangeStamp::Structure();
    latest = std::max(latest, layoutOnly ? state.root->TreeLayoutStamp() : state.root->TreeStamp());
    for (auto ancestor = state.root->Parent(); ancestor; ancestor = ancestor->Parent())
        latest = std::max(latest, ancestor->OwnStamp());
    return latest;
}

void UISystem::UpdateLayout() {
    RefreshOrder();
    int width = Engine::Render::Screen::Width(), height = Engine::Render::Screen::Height();
    bool resized = width != _laidOutWidth || height != _laidOutHeight;
    _laidOutWidth = width;
    _laidOutHeight = height;
    for (auto& state : _order) {
        auto alive = state.handle.lock();
        // Nested canvases are laid out as part of their root's tree. The locked handle keeps the
        // canvas in memory while fitters and groups run.
        if (!alive || !state.canvas->IsRootCanvas()) continue;
        if (!resized && !Volatile(state) && state.laidOut && LatestChange(state, true) <= state.laidOutAt)
            continue;
        // Read before any layout work, so that the end of the pass can tell whether the pass
        // itself changed something.
        std::uint64_t before = Engine::Scene::ChangeStamp::Last();
        // Only subtrees with a change since the last layout are laid out again: the others
        // give the same sizes as then. A change above the tree or of the canvases redoes all.
        std::uint64_t since = state.laidOutAt;
        bool full =
            resized || !state.laidOut || Volatile(state) || Engine::Scene::ChangeStamp::Structure() > since;
        for (auto ancestor = state.root->Parent(); ancestor && !full; ancestor = ancestor->Parent())
            full = ancestor->OwnStamp() > since;
        // Reads the stamps at the moment of the call, so a child that a group has just resized
        // passes although it was unchanged when the pass began. A false answer prunes the whole
        // subtree.
        auto changedSince = [&](const GameObject& object) {
            return !object.IsDestroyed() && object.ActiveSelf() && (full || object.TreeLayoutStamp() > since);
        };
        // Lists parents before children, and the fitter loops run through the list backwards:
        // root, A, A1, B is fitted as B, A1, A, root. The shared pointers keep the listed objects
        // in memory while fitters run.
        auto collect = [&](auto& self, GameObject& object,
                           std::vector<std::shared_ptr<GameObject>>& out) -> void {
            if (!changedSince(object)) return;
            out.push_back(object.shared_from_this());
            for (auto& child : object.ChildrenView()) self(self, *child, out);
        };
        auto* canvas = state.canvas;
        canvas->UpdatePlacement();
        std::vector<std::shared_ptr<GameObject>> changed;
        // Content fitters first, children before parents, so groups see fitted sizes.
        collect(collect, canvas->Owner(), changed);
        for (auto it = changed.rbegin(); it != changed.rend(); ++it)
            for (auto& fitter : (*it)->GetComponents<ContentSizeFitter>())
                if (fitter->Enabled()) fitter->Fit();
        // Groups from the top down; a group that resizes a child brings the child's subtree in.
        auto arrange = [&](auto& self, GameObject& object) -> void {
            if (!changedSince(object)) return;
            // Holds the object while its groups run and its children are visited.
            auto keep = object.shared_from_this();
            for (auto& group : object.GetComponents<LayoutGroup>())
                if (group->Enabled()) group->Arrange();
            for (auto& child : object.Children()) self(self, *child);
        };
        arrange(arrange, canvas->Owner());
        // A fitter whose size depends on a group's children runs once more after them.
        changed.clear();
        // Collected anew because the groups may have stamped objects that were unchanged the first
        // time. Only objects that carry a group are fitted again.
        collect(collect, canvas->Owner(), changed);
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            if (!(*it)->FindComponent<LayoutGroup>()) continue;
            for (auto& fitter : (*it)->GetComponents<ContentSizeFitter>())
                if (fitter->Enabled()) fitter->Fit();
        }
        ++_stats.canvasesLaidOut;
        // A pass that changed something runs again next frame, as it would have; one that
        // changed nothing found the layout settled.
        bool settled = LatestChange(state, true) <= before;
        state.laidOutAt = settled ? Engine::Scene::ChangeStamp::Last() : before;
        state.laidOut = true;
    }
}

// Brings items, spans and visited up to date by the cheapest way that works: return if nothing is
// newer, rewrite changed subtrees in their old places through visit, or walk the whole canvas
// while copying unchanged subtrees. Spans lie in tree order, and each span's counts cover its
// whole subtree, so a subtree is one unbroken stretch of both lists.
void UISystem::EnsureWalked(CanvasState& state) {
    std::uint64_t latest = LatestChange(state, false);
    if (state.walked && !Volatile(state) && latest <= state.walkedAt) return;
    // What the last walk found, for the subtrees that did not change since.
    bool reuse =
        state.walked && !Volatile(state) && Engine::Scene::ChangeStamp::Structure() <= state.walkedAt;
    // The subtree tests below compare with the stamp of the last walk, which the next line
    // overwrites. The new stamp is read before walking, so a change made later counts as newer and
    // causes another walk.
    std::uint64_t previousAt = state.walkedAt;
    state.walkedAt = Engine::Scene::ChangeStamp::Last();
    state.walked = true;
    ++_stats.canvasesWalked;
    Canvas& canvas = *state.canvas;
    // The walk writes into `items` and `spans` and takes unchanged subtrees over from
    // `oldItems` and `oldSpans`.
    std::vector<Item>* items = &state.items;
    // Pointers, because visit has changed subtrees written into the scratch lists while reading
    // the state, and the full walk at the end does it the other way round.
    std::vector<CanvasState::Span>* spans = &state.spans;
    const std::vector<Item>* oldItems = &_previousItems;
    const std::vector<CanvasState::Span>* oldSpans = &_previousSpans;

    WalkState start;
    std::optional<Placement> parentPlacement;
    // A nested canvas inherits the groups and masks above it.
    if (!canvas.IsRootCanvas()) {
        if (auto parent = canvas.Owner().Parent()) {
            auto groups = ResolveGroups(*parent);
            start.alpha = groups.alpha;
            start.blocksRaycasts = groups.blocksRaycasts;
            start.interactable = groups.interactable;
            // Starts at the parent: the group and mask on the canvas's own object are applied by
            // the walk itself, as for any other object.
            for (auto ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
                auto mask = ancestor->GetComponent<Mask>();
                auto rect = ancestor->GetRectTransform();
                if (mask && mask->Enabled() && rect)
                    start.clip = Intersect(start.clip, ScreenRectOf(canvas, *rect));
            }
        }
    }
    if (auto parent = canvas.Owner().Parent()) parentPlacement = PlacementOf(*parent);

    int depth = 0;
    // Appends one object and its subtree to the lists. The argument before is the index of this
    // object's span in oldSpans, or -1 when it has none. Objects left out by the tests at the top
    // add no span and take no depth.
    auto walk = [&](auto& self, GameObject& object, const Placement* parent, WalkState walkState, bool isRoot,
                    std::ptrdiff_t before) -> void {
        if (object.IsDestroyed() || !object.ActiveSelf()) return;
        if (!isRoot) {
            // Such a canvas has its own entry in the order, so walking it here would draw it
            // twice. The starting object is exempt, as it may be exactly such a canvas.
            if (auto* nested = object.FindComponent<Canvas>();
                nested && nested->Enabled() && nested->OverrideSorting())
                return;
        }
        const CanvasState::Span* old = before >= 0 ? &(*oldSpans)[static_cast<std::size_t>(before)] : nullptr;
        // The tree stamp speaks only for the subtree itself, while alpha, group flags, clip and
        // parent placement arrive from above. Both must match, since each of these values went
        // into the stored items.
        if (old && old->object == &object && object.TreeStamp() <= previousAt &&
            old->alpha == walkState.alpha && old->blocksRaycasts == walkState.blocksRaycasts &&
            old->interactable == walkState.interactable && old->clip == walkState.clip &&
            old->hasParent == (parent != nullptr) &&
            (!parent || (old->parentWorld == parent->world && old->parentRotation == parent->rotation))) {
            // Nothing in this subtree changed, and it is given what it was given: it gives
            // what it gave.
            int shift = depth - old->firstDepth;
            // A subtree that began at depth 5 and now begins at 7 has a shift of 2, so its first
            // object's items go from depth 6 to 8. Copied items keep their old madeAt, which lets
            // UnchangedPrefix and Patch pass over them without a refresh.
            std::size_t firstItem = items->size(), firstSpan = spans->size();
            auto itemsFrom = oldItems->begin() + static_cast<std::ptrdiff_t>(old->firstItem);
            items->insert(items->end(), itemsFrom, itemsFrom + static_cast<std::ptrdiff_t>(old->itemCount));
            if (shift != 0)
                for (std::size_t i = firstItem; i < items->size(); ++i) (*items)[i].depth += shift;
            auto spansFrom = oldSpans->begin() + before;
            spans->insert(spans->end(), spansFrom, spansFrom + static_cast<std::ptrdiff_t>(old->spanCount));
            // Spans point into the item list by index, so they move with their items: if the
            // subtree's items began at 10 and now begin at 14, a descendant's span at 12 becomes
            // 16.
            if (shift != 0 || firstItem != old->firstItem) {
                for (std::size_t i = firstSpan; i < spans->size(); ++i) {
                    (*spans)[i].firstDepth += shift;
                    (*spans)[i].firstItem = (*spans)[i].firstItem - old->firstItem + firstItem;
                }
            }
            // Advances as if the subtree had been walked, so the objects after it get the right
            // depths.
            depth += old->visited;
            return;
        }
        // An index and not a reference, because the children's spans may make the vector
        // reallocate.
        std::size_t spanIndex = spans->size();
        {
            // Records the state as given, before this object's own group and mask are applied,
            // since that is what the next walk compares. The counts stay open until the children
            // are done.
            CanvasState::Span span;
            span.object = &object;
            span.firstItem = items->size();
            span.firstDepth = depth;
            span.alpha = walkState.alpha;
            span.blocksRaycasts = walkState.blocksRaycasts;
            span.interactable = walkState.interactable;
            span.clip = walkState.clip;
            span.hasParent = parent != nullptr;
            if (parent) {
                span.parentWorld = parent->world;
                span.parentRotation = parent->rotation;
            }
            spans->push_back(span);
        }
        if (auto* group = object.FindComponent<CanvasGroup>(); group && group->Enabled()) {
            // Ignoring the parent groups resets alpha and the two flags but keeps the clip, which
            // comes from masks. Under a parent alpha of 0.5, a group of 0.5 yields 0.25, or 0.5
            // when it ignores its parents.
            if (group->IgnoreParentGroups()) walkState = WalkState{1.f, true, true, walkState.clip};
            walkState.alpha *= group->Alpha();
            walkState.blocksRaycasts = walkState.blocksRaycasts && group->BlocksRaycasts();
            walkState.interactable = walkState.interactable && group->Interactable();
        }
        Placement placement = PlacementUnder(parent, object.TransformRef());
        // Each object walked takes one depth whether or not it has graphics. All graphics of one
        // object therefore share a depth, by which Hits recognizes them as a group.
        ++depth;
        auto* rect = dynamic_cast<Engine::Scene::RectTransform*>(&object.TransformRef());
        auto* mask = object.FindComponent<Mask>();
        if (rect) {
            bool hideGraphic = mask && mask->Enabled() && !mask->ShowMaskGraphic();
            bool pixelScaleKnown = false;
            float pixelScale = 1.f;
            Rect area = rect->GetRect();
            for (auto& graphic : object.GetComponents<Graphic>()) {
                if (!graphic->IsActiveAndEnabled()) continue;
                // Drawing and hit testing are decided apart: a graphic at alpha 0 or hidden by its
                // mask still makes an item if it can be hit, and one that takes no hits still
                // makes an item if it shows.
                bool drawn = walkState.alpha > 0.f && !hideGraphic;
                bool hit = walkState.blocksRaycasts && graphic->RaycastTarget();
                if (!drawn && !hit) continue;
                if (!pixelScaleKnown) {
                    // Undoing the rotation leaves the scale, whose x entry is the pixel scale. For
                    // a scale of 2 turned by 90 degrees the world matrix itself has 0 there, while
                    // the unrotated one has 2. The absolute value keeps mirrored objects positive.
                    // It is worked out once per object, and only when an item needs it.
                    Engine::Scene::Matrix4x4 unrotated =
                        Engine::Scene::Matrix4x4::Rotate(placement.rotation.Inverse()) * placement.world;
                    pixelScale = std::fabs(unrotated(0, 0));
                    pixelScaleKnown = true;
                }
                // The inverse is computed only for items that can be hit, because hit testing
                // alone reads it. The last field, madeAt, marks the item as new to the following
                // build.
                items->push_back({graphic.get(), placement.world,
                                  hit ? placement.world.Inverse() : Engine::Scene::Matrix4x4::Identity(),
                                  area, walkState.clip, walkState.alpha, pixelScale, depth, drawn, hit,
                                  state.walkedAt});
            }
            // Comes after the object's own graphics were listed, so a mask clips its children and
            // not itself.
            if (mask && mask->Enabled())
                walkState.clip = Intersect(walkState.clip, ScreenRectOf(canvas, *rect));
        }
        // The children's spans of the last walk follow this object's, each after the subtree
        // of the one before.
        bool known = old && old->object == &object;
        // With this object's span at 4 and a spanCount of 6, its descendants occupy 5 to 9 and end
        // is 10. The old span helps to find the children even when this object itself could not be
        // reused.
        std::size_t cursor = known ? static_cast<std::size_t>(before) + 1 : 0;
        std::size_t end = known ? static_cast<std::size_t>(before) + old->spanCount : 0;
        for (auto& child : object.ChildrenView()) {
            std::ptrdiff_t match = -1;
            // Steps from sibling to sibling by skipping whole subtrees. The cursor only moves
            // forward, so if A, B, C becomes C, A, B, then C is matched and A and B are walked
            // anew: more work, but the same result.
            for (std::size_t k = cursor; k < end; k += (*oldSpans)[k].spanCount) {
                if ((*oldSpans)[k].object == child.get()) {
                    match = static_cast<std::ptrdiff_t>(k);
                    cursor = k + (*oldSpans)[k].spanCount;
                    break;
                }
            }
            self(self, *child, &placement, walkState, false, match);
        }
        // Only now are all descendants in the lists, so the differences give the totals for the
        // whole subtree.
        auto& span = (*spans)[spanIndex];
        span.itemCount = items->size() - span.firstItem;
        span.visited = depth - span.firstDepth;
        span.spanCount = spans->size() - spanIndex;
    };
    // visit takes the inherited state of each object from the stored spans, which holds only while
    // the canvas itself receives the same from above as last time.
    auto sameInputs = [&](const CanvasState::Span& span) {
        return span.object == &canvas.Owner() && span.alpha == start.alpha &&
               span.blocksRaycasts == start.blocksRaycasts && span.interactable == start.interactable &&
               span.clip == start.clip && span.hasParent == parentPlacement.has_value() &&
               (!parentPlacement || (span.parentWorld == parentPlacement->world &&
                                     span.parentRotation == parentPlacement->rotation));
    };
    // An object that did not change itself and is given what it was given gives the same
    // and gives its children the same: only the subtrees of changed objects are walked
    // again, each in its old place as long as it gives as many items, spans and objects.
    auto visit = [&](auto& self, Engine::Scene::GameObject& object, std::size_t at) -> bool {
        // Returns false when the lists cannot be mended in place. Places already rewritten by then
        // do no harm: the full walk finds their objects newer than previousAt and walks them
        // again.
        if (object.TreeStamp() <= previousAt) return true;
        // A copy, since the loop at the end writes over this entry while still reading from it.
        const CanvasState::Span old = state.spans[at];
        // The object itself is unchanged, so the change lies further down and only the children
        // need a look.
        if (object.OwnStamp() <= previousAt) {
            std::size_t cursor = at + 1, end = at + old.spanCount;
            // The children walked last time must come in the same order, none gone.
            for (auto& child : object.ChildrenView()) {
                std::size_t match = cursor < end && state.spans[cursor].object == child.get() ? cursor : end;
                if (match == end) {
                    // Not walked last time: still nothing unless it changed into something.
                    if (child->TreeStamp() <= previousAt || child->IsDestroyed() || !child->ActiveSelf())
                        continue;
                    // A canvas with its own sorting still adds nothing here. Any other active
                    // child that is new or has changed would need spans that have no room in the
                    // old lists.
                    if (auto* nested = child->FindComponent<Canvas>();
                        nested && nested->Enabled() && nested->OverrideSorting())
                        continue;
                    return false;
                }
                cursor = match + state.spans[match].spanCount;
                if (!self(self, *child, match)) return false;
            }
            // Spans left over belong to a child that was walked last time and is now gone or in
            // another position.
            return cursor == end;
        }
        _previousItems.clear();
        _previousSpans.clear();
        items = &_previousItems;
        spans = &_previousSpans;
        oldItems = &state.items;
        oldSpans = &state.spans;
        // Starting at the old depth gives the items their final depths at once. Item indices count
        // from 0 in the scratch list instead, so they are offset when the spans are copied back.
        depth = old.firstDepth;
        Placement given{old.parentWorld, old.parentRotation};
        WalkState inherited{old.alpha, old.blocksRaycasts, old.interactable, old.clip};
        walk(walk, object, old.hasParent ? &given : nullptr, inherited, at == 0,
             static_cast<std::ptrdiff_t>(at));
        // All three counts must agree, as everything behind this subtree depends on them. If a
        // graphic was switched off and the subtree gives 3 items where it gave 4, the stretch no
        // longer fits and the canvas is walked in full.
        if (_previousItems.size() != old.itemCount || _previousSpans.size() != old.spanCount ||
            depth - old.firstDepth != old.visited)
            return false;
        std::copy(_previousItems.begin(), _previousItems.end(),
                  state.items.begin() + static_cast<std::ptrdiff_t>(old.firstItem));
        for (std::size_t k = 0; k < _previousSpans.size(); ++k) {
            CanvasState::Span span = _previousSpans[k];
            span.firstItem += old.firstItem;
            state.spans[at + k] = span;
        }
        return true;
    };
    // On success the lists keep their length and order, so state.visited is still right.
    if (reuse && !state.spans.empty() && sameInputs(state.spans.front()) && visit(visit, canvas.Owner(), 0))
        return;
    // The last walk's lists become the scratch ones, and the scratch lists (with their
    // room) take the new walk.
    _previousItems.swap(state.items);
    _previousSpans.swap(state.spans);
    // Without reuse no old span may be matched. The spans identify objects by address alone, and
    // after a structure change an address may belong to another object.
    if (!reuse) _previousSpans.clear();
    items = &state.items;
    spans = &state.spans;
    oldItems = &_previousItems;
    oldSpans = &_previousSpans;
    state.items.clear();
    state.spans.clear();
    state.items.reserve(_previousItems.size());
    state.spans.reserve(_previousSpans.size());
    depth = 0;
    walk(walk, canvas.Owner(), parentPlacement ? &*parentPlacement : nullptr, start, true,
         _previousSpans.empty() ? -1 : 0);
    state.visited = depth;
}

// Works in two stages: Populate fills the geometry in local space, then the vertices are projected
// to the screen. An item whose matrix alone changed repeats only the second. The revision rises
// whenever the screen vertices are written, which is how Patch and UnchangedPrefix notice new
// geometry.
void UISystem::Refresh(const CanvasState& state, const Item& item, float screenH) {
    Graphic& graphic = *item.graphic;
    auto& kept = graphic._kept;
    if (_repopulateAll || !kept.valid || kept.stamp != graphic.ChangeStampOf() || kept.rect != item.area ||
        kept.alpha != item.alpha || kept.pixelScale != item.pixelScale) {
        kept.list.Clear();
        graphic.Populate(kept.list, item.alpha, item.pixelScale);
        kept.valid = true;
        // Read after Populate, so a stamp that Populate itself raises does not make the geometry
        // look out of date next time.
        kept.stamp = graphic.ChangeStampOf();
        kept.rect = item.area;
        kept.alpha = item.alpha;
        kept.pixelScale = item.pixelScale;
        kept.placed = false;
        ++_stats.graphicsPopulated;
    }
    // A canvas seen through a camera is placed afresh: the camera may have moved.
    if (!kept.placed || kept.toWorld != item.toWorld || kept.screenH != screenH || Volatile(state)) {
        const Canvas& canvas = *state.canvas;
        const auto& local = kept.list.Vertices();
        kept.screen.resize(local.size());
        for (std::size_t i = 0; i < local.size(); ++i) {
            const auto& v = local[i];
            Vec2 p = canvas.CanvasWorldToScreen(item.toWorld.MultiplyPoint3x4(v.position));
            // Canvas pixels count up from the bottom and the backend's count down from the top: at
            // a height of 1080, y 100 becomes 980.
            kept.screen[i] = {p.x, screenH - p.y, v.color, v.u, v.v};
        }
        kept.placed = true;
        kept.toWorld = item.toWorld;
        kept.screenH = screenH;
        ++kept.revision;
    }
}

// Grows or shrinks one batch at its end and moves everything stored behind it. A batch of 8
// vertices at 20 that gains 4 gets blanks at 28 to 31, and what began at 28 now begins at 32. The
// blanks hold nothing useful until Patch copies the new geometry over them.
void UISystem::Resize(CanvasState& state, std::size_t batch, std::size_t item, std::ptrdiff_t vertexDelta,
                      std::ptrdiff_t indexDelta) {
    BatchPlace& at = state.batchPlaces[batch];
    auto vertexEnd = state.vertices.begin() + static_cast<std::ptrdiff_t>(at.firstVertex + at.vertexCount);
    if (vertexDelta > 0)
        state.vertices.insert(vertexEnd, static_cast<std::size_t>(vertexDelta), Engine::Render::Vertex{});
    else if (vertexDelta < 0)
        state.vertices.erase(vertexEnd + vertexDelta, vertexEnd);
    auto indexEnd = state.indices.begin() + static_cast<std::ptrdiff_t>(at.firstIndex + at.indexCount);
    if (indexDelta > 0)
        state.indices.insert(indexEnd, static_cast<std::size_t>(indexDelta), 0);
    else if (indexDelta < 0)
        state.indices.erase(indexEnd + indexDelta, indexEnd);
    auto shift = [](std::size_t& value, std::ptrdiff_t delta) {
        // Goes through a signed type because the delta may be negative while the stored value is
        // unsigned.
        value = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(value) + delta);
    };
    shift(at.vertexCount, vertexDelta);
    shift(at.indexCount, indexDelta);
    Run& run = state.runs[at.run];
    shift(run.vertexCount, vertexDelta);
    shift(run.indexCount, indexDelta);
    for (std::size_t r = at.run + 1; r < state.runs.size(); ++r) {
        Run& later = state.runs[r];
        // These runs own no stretch of the vertex and index lists, so there is nothing to move.
        if (later.freshItem >= 0 || later.setsClipOnly) continue;
        shift(later.firstVertex, vertexDelta);
        shift(later.firstIndex, indexDelta);
    }
    // Indices count from the first vertex of their run. Batches in later runs therefore only
    // change place, while later ones in the same run also need new index values: with 4 vertices
    // more, base 8 becomes 12 and a stored index 11 becomes 15.
    for (std::size_t b = batch + 1; b < state.batchPlaces.size(); ++b) {
        BatchPlace& later = state.batchPlaces[b];
        shift(later.firstVertex, vertexDelta);
        shift(later.firstIndex, indexDelta);
        if (later.run != at.run) continue;
        // Later batches of the same call count their vertices from the call's first one.
        later.base += static_cast<int>(vertexDelta);
        for (std::size_t i = 0; i < later.indexCount; ++i)
            state.indices[later.firstIndex + i] += static_cast<int>(vertexDelta);
    }
    // This item still begins where it did; only the starts of the items after it move.
    for (std::size_t p = item + 1; p < state.placed.size(); ++p) {
        shift(state.placed[p].firstVertex, vertexDelta);
        shift(state.placed[p].firstIndex, indexDelta);
    }
}

// Checks everything first and writes afterwards. Each return of false comes before the batches,
// runs or vertices are touched, so Rebuild can go on from the same state. Items before from were
// already found unchanged by UnchangedPrefix.
bool UISystem::Patch(CanvasState& state, float screenH, std::size_t from) {
    if (!state.built || state.builtHeight != static_cast<int>(screenH) || _repopulateAll ||
        state.placed.size() != state.items.size())
        return false;
    // The same graphics in the same order, drawn under the same clips: only geometry can
    // differ, and where it keeps its batches and draw calls it is written in place.
    for (std::size_t index = from; index < state.items.size(); ++index) {
        const Item& item = state.items[index];
        const Placed& placed = state.placed[index];
        if (placed.graphic != item.graphic || placed.drawn != item.drawn || placed.clip != item.clip ||
            placed.keeps != item.graphic->KeepsGeometry())
            return false;
    }
    // Changed batches and their textures now: a texture may change (a glyph of another
    // letter) as long as each batch still joins or starts a draw call as before.
    std::vector<std::size_t> changed;
    std::vector<std::pair<std::size_t, const Engine::Render::Texture*>> retextured;
    std::size_t resized = 0;
    for (std::size_t index = from; index < state.items.size(); ++index) {
        const Item& item = state.items[index];
        // Passes over items that are not drawn, those whose geometry is asked for at each draw,
        // and those copied from a walk that the last build already covered.
        if (!item.drawn || !state.placed[index].keeps || item.madeAt <= state.builtAt) continue;
        Refresh(state, item, screenH);
        const Placed& placed = state.placed[index];
        const auto& kept = item.graphic->_kept;
        // An object may have been walked again and still yield the same vertices, which leaves the
        // revision alone.
        if (kept.revision == placed.revision) continue;
        const auto& batches = kept.list.Batches();
        // Another number of batches would shift every later entry of batchPlaces, which Resize
        // does not handle.
        if (batches.size() != placed.batchCount) return false;
        for (std::size_t k = 0; k < batches.size(); ++k) {
            const auto& batch = batches[k];
            const BatchPlace& at = state.batchPlaces[placed.firstBatch + k];
            if (batch.vertexCount != at.vertexCount || batch.indexCount != at.indexCount) ++resized;
            if (batch.texture != at.texture) retextured.emplace_back(placed.firstBatch + k, batch.texture);
        }
        changed.push_back(index);
    }
    // A batch of another length moves everything after it; past a few, building anew is
    // as quick.
    constexpr std::size_t MostResized = 8;
    if (resized > MostResized) return false;
    if (!retextured.empty()) {
        // Worked out on a copy with all new textures in place, because neighbouring batches may
        // change together and each pair must be judged by its final textures.
        std::vector<const Engine::Render::Texture*> textures(state.batchPlaces.size());
        for (std::size_t i = 0; i < textures.size(); ++i) textures[i] = state.batchPlaces[i].texture;
        for (auto& [at, texture] : retextured) textures[at] = texture;
        auto joins = [&](std::size_t i) {
            // canJoin is false for the very first batch, so i - 1 is not evaluated for 0.
            return state.batchPlaces[i].canJoin && textures[i] == textures[i - 1];
        };
        // Whether a batch joins depends on it and the one before, so its follower is checked too.
        // In A, A, B, turning the middle one into B would split it from the first, and the canvas
        // is built again instead.
        for (auto& [at, texture] : retextured) {
            if (joins(at) != state.batchPlaces[at].joined) return false;
            if (at + 1 < textures.size() && joins(at + 1) != state.batchPlaces[at + 1].joined) return false;
        }
        for (auto& [at, texture] : retextured) {
            state.batchPlaces[at].texture = texture;
            state.runs[state.batchPlaces[at].run].texture = texture;
        }
    }
    for (std::size_t index : changed) {
        const auto& kept = state.items[index].graphic->_kept;
        Placed& placed = state.placed[index];
        const auto& batches = kept.list.Batches();
        for (std::size_t k = 0; k < batches.size(); ++k) {
            const auto& batch = batches[k];
            std::size_t place = placed.firstBatch + k;
            auto vertexDelta = static_cast<std::ptrdiff_t>(batch.vertexCount) -
                               static_cast<std::ptrdiff_t>(state.batchPlaces[place].vertexCount);
            auto indexDelta = static_cast<std::ptrdiff_t>(batch.indexCount) -
                              static_cast<std::ptrdiff_t>(state.batchPlaces[place].indexCount);
            // Makes room before the copy. Items and batches are handled in ascending order, so
            // each place already includes the shifts caused by those before it.
            if (vertexDelta != 0 || indexDelta != 0) Resize(state, place, index, vertexDelta, indexDelta);
            const BatchPlace& at = state.batchPlaces[place];
            std::copy_n(kept.screen.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex),
                        batch.vertexCount,
                        state.vertices.begin() + static_cast<std::ptrdiff_t>(at.firstVertex));
            const int* indices = kept.list.Indices().data() + batch.firstIndex;
            for (std::size_t i = 0; i < batch.indexCount; ++i)
                state.indices[at.firstIndex + i] = indices[i] + at.base;
        }
        placed.revision = kept.revision;
    }
    return true;
}

// Counts the leading items whose stored geometry still holds: if the fourth of ten has changed,
// the result is 3. It refreshes graphics as it goes, so their kept geometry is current when Patch
// or Rebuild reads it. A result of 0 means everything is built again.
std::size_t UISystem::UnchangedPrefix(const CanvasState& state, float screenH) {
    if (!state.built || state.builtHeight != static_cast<int>(screenH) || _repopulateAll) return 0;
    std::size_t count = std::min(state.items.size(), state.placed.size());
    for (std::size_t index = 0; index < count; ++index) {
        const Item& item = state.items[index];
        const Placed& placed = state.placed[index];
        if (placed.graphic != item.graphic || placed.drawn != item.drawn || placed.clip != item.clip ||
            placed.keeps != item.graphic->KeepsGeometry())
            return index;
        if (!item.drawn || !placed.keeps || item.madeAt <= state.builtAt) continue;
        Refresh(state, item, screenH);
        if (item.graphic->_kept.revision != placed.revision) return index;
    }
    return count;
}

// Turns the items into the lists that Submit draws. It tries Patch first; failing that, it keeps
// the unchanged front of the lists and appends the rest anew.
void UISystem::Rebuild(CanvasState& state, float screenH) {
    std::size_t from = UnchangedPrefix(state, screenH);
    if (Patch(state, screenH, from)) {
        state.builtAt = state.walkedAt;
        ++_stats.canvasesPatched;
        return;
    }
    if (from == 0) {
        state.vertices.clear();
        state.indices.clear();
        state.runs.clear();
        state.placed.clear();
        state.batchPlaces.clear();
    } else if (from < state.placed.size()) {
        // Cut the lists back to where the first changed item began; a run it joined ends
        // where it began.
        const Placed cut = state.placed[from];
        // firstRun is the number of runs there were when the item began, so a run it merely joined
        // stays and is trimmed. If that run starts at vertex 0 with 12 vertices and the item began
        // at 8, it keeps 8.
        state.runs.resize(cut.firstRun);
        if (!state.runs.empty()) {
            Run& last = state.runs.back();
            if (last.freshItem < 0 && !last.setsClipOnly && last.firstVertex <= cut.firstVertex) {
                last.vertexCount = cut.firstVertex - last.firstVertex;
                last.indexCount = cut.firstIndex - last.firstIndex;
            }
        }
        state.vertices.resize(cut.firstVertex);
        state.indices.resize(cut.firstIndex);
        state.batchPlaces.resize(cut.firstBatch);
        state.placed.resize(from);
    }
    for (std::size_t index = from; index < state.items.size(); ++index) {
        auto& item = state.items[index];
        Graphic& graphic = *item.graphic;
        Placed placed{item.graphic, item.clip, item.drawn, graphic.KeepsGeometry()};
        // The starting places are noted before anything is appended, as a later cut returns to
        // exactly these sizes.
        placed.firstBatch = state.batchPlaces.size();
        placed.firstRun = state.runs.size();
        placed.firstVertex = state.vertices.size();
        placed.firstIndex = state.indices.size();
        // Items that are not drawn still get an entry, because placed and items are compared index
        // by index.
        if (!item.drawn) {
            state.placed.push_back(placed);
            continue;
        }
        // Stores just the item's index. Submit asks for the geometry at draw time, and since this
        // run cannot be joined, the drawing order around it is kept.
        if (!placed.keeps) {
            Run run;
            run.clip = item.clip;
            run.freshItem = static_cast<int>(index);
            state.runs.push_back(run);
            state.placed.push_back(placed);
            continue;
        }
        Refresh(state, item, screenH);
        auto& kept = graphic._kept;
        placed.revision = kept.revision;
        placed.batchCount = kept.list.Batches().size();
        state.placed.push_back(placed);
        if (kept.list.Batches().empty()) {
            // Drew nothing, but set the clip as it was set before each graphic.
            Run run;
            run.clip = item.clip;
            run.setsClipOnly = true;
            state.runs.push_back(run);
            continue;
        }
        for (const auto& batch : kept.list.Batches()) {
            // The last run is then the previous batch's.
            bool canJoin = !state.runs.empty() && state.runs.back().freshItem < 0 &&
                           !state.runs.back().setsClipOnly && state.runs.back().clip == item.clip;
            // Joining neighbours with the same clip and texture saves draw calls: textures A, A, B
            // give two runs. Both answers are stored with the batch, so Patch can tell whether a
            // new texture would alter the split.
            bool merge = canJoin && state.runs.back().texture == batch.texture;
            if (!merge) {
                Run run;
                run.texture = batch.texture;
                run.clip = item.clip;
                run.firstVertex = state.vertices.size();
                run.firstIndex = state.indices.size();
                state.runs.push_back(run);
            }
            Run& run = state.runs.back();
            // How far into its run this batch begins. With the run starting at vertex 100 and the
            // list now at 124, the base is 24 and the batch's index 2 is stored as 26. A new run
            // starts at base 0.
            int base = static_cast<int>(state.vertices.size() - run.firstVertex);
            state.batchPlaces.push_back({batch.texture, state.vertices.size(), state.indices.size(),
                                         batch.vertexCount, batch.indexCount, base, state.runs.size() - 1,
                                         canJoin, merge});
            auto first = kept.screen.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex);
            state.vertices.insert(state.vertices.end(), first,
                                  first + static_cast<std::ptrdiff_t>(batch.vertexCount));
            const int* indices = kept.list.Indices().data() + batch.firstIndex;
            for (std::size_t i = 0; i < batch.indexCount; ++i) state.indices.push_back(indices[i] + base);
            run.vertexCount += batch.vertexCount;
            run.indexCount += batch.indexCount;
        }
    }
    state.built = true;
    state.builtAt = state.walkedAt;
    state.builtHeight = static_cast<int>(screenH);
    ++_stats.canvasesRebuilt;
}

// The current clip is passed in by Draw and carried from canvas to canvas, so the backend is told
// only of changes. clipSet is needed because an empty clip could mean either that none was set yet
// or that clipping was turned off.
void UISystem::Submit(CanvasState& state, Engine::Render::IRenderBackend& backend, float screenH,
                      std::optional<Rect>& currentClip, bool& clipSet) {
    auto applyClip = [&](const std::optional<Rect>& clip) {
        if (clipSet && currentClip == clip) return;
        if (clip) {
            // The backend measures from the top, so the upper edge becomes the start: y 100 with
            // height 50 on a 1080 high screen gives 930.
            backend.SetClip(Engine::Render::IntRect{
                static_cast<int>(clip->x), static_cast<int>(screenH - clip->YMax()),
                static_cast<int>(std::lround(clip->width)), static_cast<int>(std::lround(clip->height))});
        } else {
            backend.SetClip(std::nullopt);
        }
        currentClip = clip;
        clipSet = true;
    };
    // A graphic that keeps nothing, asked for its geometry as it is drawn.
    auto drawFresh = [&](const Item& item) {
        // Uses scratch lists shared by all canvases. A batch's indices count from its own first
        // vertex, so handing over only that batch's vertices lets them pass unchanged.
        _list.Clear();
        item.graphic->Populate(_list, item.alpha, item.pixelScale);
        ++_stats.graphicsPopulated;
        for (const auto& batch : _list.Batches()) {
            _screen.resize(batch.vertexCount);
            for (std::size_t i = 0; i < batch.vertexCount; ++i) {
                const auto& v = _list.Vertices()[batch.firstVertex + i];
                Vec2 p = state.canvas->CanvasWorldToScreen(item.toWorld.MultiplyPoint3x4(v.position));
                _screen[i] = {p.x, screenH - p.y, v.color, v.u, v.v};
            }
            backend.DrawGeometry(
                batch.texture, _screen,
                std::span<const int>(_list.Indices().data() + batch.firstIndex, batch.indexCount));
        }
    };
    // A graphic drawn afresh may change the scene as it draws: what this frame draws stays
    // in memory until it is drawn.
    std::vector<std::shared_ptr<Graphic>> keep;
    // One fresh run is enough to hold every graphic of the canvas; without any, no Populate runs
    // in this function. The pointers share ownership of the game object while pointing at the
    // graphic.
    for (const auto& run : state.runs) {
        if (run.freshItem < 0) continue;
        for (auto& item : state.items)
            keep.push_back(std::shared_ptr<Graphic>(item.graphic->GetGameObject(), item.graphic));
        break;
    }
    // The global stamp before drawing. If it has moved after a fresh draw, something in the scene
    // changed and the remaining runs may no longer be right.
    std::uint64_t seen = Engine::Scene::ChangeStamp::Last();
    for (std::size_t r = 0; r < state.runs.size(); ++r) {
        const Run run = state.runs[r];
        applyClip(run.clip);
        if (run.setsClipOnly) continue;
        if (run.freshItem < 0) {
            backend.DrawGeometry(run.texture,
                                 std::span<const Engine::Render::Vertex>(
                                     state.vertices.data() + run.firstVertex, run.vertexCount),
                                 std::span<const int>(state.indices.data() + run.firstIndex, run.indexCount));
            continue;
        }
        drawFresh(state.items[static_cast<std::size_t>(run.freshItem)]);
        if (Engine::Scene::ChangeStamp::Last() == seen) continue;
        // It changed the scene: the rest of the canvas is drawn graphic by graphic as it is
        // now, leaving out what went away, and the next frame builds it again.
        for (std::size_t k = static_cast<std::size_t>(run.freshItem) + 1; k < state.items.size(); ++k) {
            const Item& item = state.items[k];
            Graphic& graphic = *item.graphic;
            const auto& object = graphic.Owner();
            if (!item.drawn || object.IsDestroyed() || !object.ActiveInHierarchy() ||
                !graphic.IsActiveAndEnabled())
                continue;
            applyClip(item.clip);
            const auto& kept = graphic._kept;
            // Kept geometry is used only if it is still current by the graphic's stamp; otherwise
            // the graphic is asked again on the spot.
            if (!graphic.KeepsGeometry() || !kept.valid || !kept.placed ||
                kept.stamp != graphic.ChangeStampOf()) {
                drawFresh(item);
                continue;
            }
            for (const auto& batch : kept.list.Batches())
                backend.DrawGeometry(
                    batch.texture,
                    std::span<const Engine::Render::Vertex>(kept.screen.data() + batch.firstVertex,
                                                            batch.vertexCount),
                    std::span<const int>(kept.list.Indices().data() + batch.firstIndex, batch.indexCount));
        }
        // Makes the next Draw call Rebuild, where a canvas that is not built counts no unchanged
        // items and starts from nothing.
        state.built = false;
        return;
    }
}

// For each canvas the walk comes first, then the build if the walk or the screen height is newer
// than the last one, then the drawing. The batches point at what the walk found, so the order
// matters.
void UISystem::Draw(Engine::Render::IRenderBackend& backend) {
    RefreshOrder();
    float screenH = static_cast<float>(backend.Height());
    std::optional<Rect> currentClip;
    bool clipSet = false;
    // By index: a graphic drawn afresh may change the scene, and the order is only
    // refreshed at the next frame.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        auto& state = _order[i];
        // Kept for its draw; one that went away while an earlier one drew is left out.
        auto alive = state.handle.lock();
        if (!alive || alive->IsDestroyed()) continue;
        EnsureWalked(state);
        if (!state.built || state.builtAt != state.walkedAt || state.builtHeight != static_cast<int>(screenH))
            Rebuild(state, screenH);
        Submit(state, backend, screenH, currentClip, clipSet);
    }
    // Lifts the last clip, so that whatever is drawn after this pass is not cut by it.
    if (clipSet) backend.SetClip(std::nullopt);
    // Cleared only after the loop, since each canvas in it has to see the request.
    _repopulateAll = false;
}

// Hits searches from the top down and stops at the first, so that one is the topmost. With no hit,
// an empty result is returned.
RaycastResult UISystem::Raycast(Vec2 screen) {
    auto hits = Hits(screen, true);
    return hits.empty() ? RaycastResult{} : hits.front();
}

std::vector<RaycastResult> UISystem::RaycastAll(Vec2 screen) {
    return Hits(screen, false);
}

// Runs over the canvases twice: forwards to number the depths in drawing order, then backwards to
// find the topmost hits first.
std::vector<RaycastResult> UISystem::Hits(Vec2 screen, bool firstOnly) {
    RefreshOrder();
    std::vector<RaycastResult> hits;
    // Depth counts every object walked, through the canvases that take hits, in drawing order.
    std::vector<int> bases(_order.size(), -1);
    int base = 0;
    for (std::size_t c = 0; c < _order.size(); ++c) {
        auto& state = _order[c];
        if (state.handle.expired()) continue;
        // Only a disabled raycaster takes a canvas out; one without any raycaster is still tested.
        if (auto* caster = state.canvas->Owner().FindComponent<GraphicRaycaster>();
            caster && !caster->Enabled())
            continue;
        EnsureWalked(state);
        // If the first canvas walked 12 objects, an item at depth 3 in the second reports 15, so
        // results from different canvases can be compared. Canvases left out keep -1.
        bases[c] = base;
        base += state.visited;
    }
    // Topmost first: the canvases and their graphics in reverse drawing order.
    for (std::size_t c = _order.size(); c-- > 0;) {
        if (bases[c] < 0) continue;
        auto& state = _order[c];
        Vec2 world = state.canvas->ScreenToCanvasWorld(screen);
        auto& items = state.items;
        // Goes backwards one object at a time: item depths 2, 5, 5, 7 are tried as 7, then both 5s
        // in forward order, then 2.
        for (std::size_t end = items.size(); end > 0;) {
            // The graphics of one object, tried in their own order; the first that hits counts.
            std::size_t first = end - 1;
            while (first > 0 && items[first - 1].depth == items[end - 1].depth) --first;
            for (std::size_t k = first; k < end; ++k) {
                auto& item = items[k];
                if (!item.hit) continue;
                // Leaves the whole group, since all graphics of one object were listed with the
                // same clip.
                if (item.clip && !item.clip->Contains(screen)) break;
                Graphic& graphic = *item.graphic;
                if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) continue;
                Vec3 local = item.fromWorld.MultiplyPoint3x4({world.x, world.y, 0.f});
                Vec2 p{local.x, local.y};
                const Rect& area = item.area;
                // Edges count as inside, so adjacent widgets share no gap.
                if (p.x < area.x || p.x > area.XMax() || p.y < area.y || p.y > area.YMax()) continue;
                if (!graphic.HitTest(p)) continue;
                auto object = graphic.GetGameObject();
                int layer = object->Layer();
                std::shared_ptr<Graphic> shared(object, item.graphic);
                // The layer and the shared graphic were taken from object beforehand, because it
                // is moved from here.
                hits.push_back({std::move(object), std::move(shared), layer, bases[c] + item.depth});
                if (firstOnly) return hits;
                break;
            }
            end = first;
        }
    }
    return hits;
}

}  // namespace Engine::UI
