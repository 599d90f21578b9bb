/*
 * Builds a mesh that stretches a sprite over a rectangle given by offset, size and anchor, and
 * hands it to the object's MeshFilter and its texture to the MeshDrawer. Setters and LateUpdate
 * lead to SetMeshDirty, which rebuilds at once rather than marking work for later. Two caches keep
 * this cheap: the sprite's own geometry, renewed when the sprite changes, and the fitted vertices,
 * renewed by FillImageVertices when the rectangle or the sprite changes.
 */
#include "Tools/VFX/SpriteImageRenderer.h"

#include <limits>

#include "Engine/Render/DrawList.h"
#include "Tools/VFX/Material.h"
#include "Tools/VFX/MaterialPropertyBlock.h"
#include "Tools/VFX/MeshDrawer.h"
#include "Tools/VFX/MeshFilter.h"
#include "Tools/VFX/SpriteGeometry.h"

namespace Tools::VFX {

using Engine::Scene::Color;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

// Compared with squared distances, so it stands for a difference of about 0.00001.
constexpr float Tolerance = 1e-10f;

float SqrDistance(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void SpriteImageRenderer::SetOffset(Vec2 offset) {
    // The stored value stays as it was on a skipped change, so many tiny steps still add up until
    // one passes.
    if ((offset - _offset).SqrLength() < Tolerance) return;
    _offset = offset;
    _cacheImageVertices.clear();
    SetMeshDirty();
}

void SpriteImageRenderer::SetSize(Vec2 size) {
    if ((size - _size).SqrLength() < Tolerance) return;
    _size = size;
    _cacheImageVertices.clear();
    SetMeshDirty();
}

void SpriteImageRenderer::SetAnchor(Vec2 anchor) {
    if ((anchor - _anchor).SqrLength() < Tolerance) return;
    _anchor = anchor;
    // This clear is what forces a refit: the check in SetMeshDirty compares offset and size but
    // not the anchor.
    _cacheImageVertices.clear();
    SetMeshDirty();
}

void SpriteImageRenderer::SetPreserveAspectRatio(bool preserve) {
    if (preserve == _preserveAspectRatio) return;
    _preserveAspectRatio = preserve;
    // As with the anchor, only an emptied cache tells SetMeshDirty that the fit has changed.
    _cacheImageVertices.clear();
    SetMeshDirty();
}

void SpriteImageRenderer::SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) {
    // Sprites are compared by pointer, here and in the cache.
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetMeshDirty();
}

void SpriteImageRenderer::Awake() {
    SetMeshDirty();
}

void SpriteImageRenderer::LateUpdate() {
    // Colour changes are found by polling against the colour of the last rebuild; a missing mesh
    // is also made here.
    if (!_mesh || SqrDistance(_color, _lastColor) >= Tolerance) SetMeshDirty();
}

void SpriteImageRenderer::OnDestroy() {
    if (_mesh) _mesh->Destroy();
    // The filter is emptied only while it still holds this mesh, so a mesh set by someone else
    // stays.
    if (auto holder = _meshHolder.lock(); holder && holder->SharedMesh() == _mesh)
        holder->SetSharedMesh(nullptr);
    _mesh.reset();
}

void SpriteImageRenderer::SetMeshDirty() {
    // Before the component wakes its settings are being authored: it builds once awake.
    if (!HasAwoken()) return;
    ++_rebuilds;
    _lastColor = _color;
    auto holder = _meshHolder.lock();
    // The filter is held weakly and looked up again once the stored one is gone.
    if (!holder) _meshHolder = holder = GetComponent<MeshFilter>();
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>(Name() + "_mesh");
        if (holder) holder->SetSharedMesh(_mesh);
    } else {
        // Refilling the same mesh object keeps the filter's pointer valid.
        _mesh->Clear();
    }

    // With the same sprite only the colours can be out of date, so positions, coordinates and
    // indices are reused.
    if (_hasCachedSprite && _sprite == _cachedSprite) {
        if (SqrDistance(_color, _cachedColor) >= Tolerance) {
            const auto color = Engine::Render::ToRgba8(_color);
            for (auto& each : _cacheSpriteColors) each = color;
            _cachedColor = _color;
        }
    } else {
        _hasCachedSprite = true;
        _cachedSprite = _sprite;
        _cachedColor = _color;
        _cacheSpriteVertices.clear();
        _cacheSpriteUv.clear();
        _cacheSpriteColors.clear();
        _cacheSpriteIndices.clear();
        // Another sprite often has the same vertex count, so without this clear the size check
        // below would keep the old sprite's fit.
        _cacheImageVertices.clear();
        if (!_sprite) {
            _cacheSpriteBoundsMin = _cacheSpriteBoundsMax = Vec2{};
        } else {
            const auto geometry = SpriteGeometry::Of(*_sprite);
            const auto color = Engine::Render::ToRgba8(_color);
            // Starts inverted, so the first vertex sets both corners.
            Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            Vec2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
            for (const auto& v : geometry.vertices) {
                _cacheSpriteVertices.push_back({v.x, v.y, 0.f});
                _cacheSpriteColors.push_back(color);
                min = {std::min(min.x, v.x), std::min(min.y, v.y)};
                max = {std::max(max.x, v.x), std::max(max.y, v.y)};
            }
            _cacheSpriteUv = geometry.uv;
            _cacheSpriteIndices = geometry.triangles;
            _cacheSpriteBoundsMin = min;
            _cacheSpriteBoundsMax = max;
        }
    }

    // An emptied image cache fails the size test whenever the sprite has vertices, which is how
    // the setters request a refit.
    const bool unchanged = _cacheImageVertices.size() == _cacheSpriteVertices.size() &&
                           (_offset - _cachedOffset).SqrLength() < Tolerance &&
                           (_size - _cachedSize).SqrLength() < Tolerance;
    if (!unchanged) FillImageVertices();

    // A sprite with no extent fits nothing: its mesh stays empty.
    if (!_cacheImageVertices.empty()) {
        _mesh->SetVertices(_cacheImageVertices);
        _mesh->SetUVs(0, _cacheSpriteUv);
        _mesh->SetColors(_cacheSpriteColors);
        // The mesh takes int indices while the sprite's are 16-bit, hence the element-by-element
        // conversion.
        _mesh->SetTriangles(std::vector<int>(_cacheSpriteIndices.begin(), _cacheSpriteIndices.end()));
    }
    _mesh->RecalculateBounds();

    auto drawer = _meshDrawer.lock();
    if (!drawer) _meshDrawer = drawer = GetComponent<MeshDrawer>();
    if (drawer) {
        MaterialPropertyBlock block;
        drawer->GetPropertyBlock(block);
        // Earlier values in the drawer's block are dropped, leaving the main texture as its one
        // entry.
        block.Clear();
        block.SetTexture(MainTexId,
                         _sprite && _sprite->GetTexture() ? _sprite->GetTexture() : WhiteTexture());
        drawer->SetPropertyBlock(block);
    }
}

// Maps the sprite's bounding box onto the target rectangle. The offset and size are recorded
// before the early returns, so they count as handled even when no vertices result.
void SpriteImageRenderer::FillImageVertices() {
    _cachedOffset = _offset;
    _cachedSize = _size;
    _cacheImageVertices.clear();
    if (_cacheSpriteVertices.empty()) return;
    const float sw = _cacheSpriteBoundsMax.x - _cacheSpriteBoundsMin.x;
    const float sh = _cacheSpriteBoundsMax.y - _cacheSpriteBoundsMin.y;
    // Written as a negation so that NaN is refused along with zero; both extents are divisors
    // below.
    if (!(sw > 0.f) || !(sh > 0.f)) return;

    // The offset is the rectangle's centre, so half the size leads to its lower left corner.
    float left = _offset.x - _size.x / 2.f, bottom = _offset.y - _size.y / 2.f;
    float width = _size.x, height = _size.y;
    if (_preserveAspectRatio) {
        const float spriteAspect = sw / sh;
        // A height of zero would divide by zero, so the ratio 1 stands in.
        const float rectAspect = _size.y == 0.f ? 1.f : _size.x / _size.y;
        // The rectangle is wider than the sprite, so height decides and the anchor shares out the
        // spare width. A square sprite in a 4 x 2 rectangle at offset 0 gets width 2; with anchor
        // x 0.5, left moves from -2 to -2 + 2 - 1 = -1.
        if (rectAspect > spriteAspect) {
            width = spriteAspect * _size.y;
            left = left + _size.x * _anchor.x - _anchor.x * width;
        } else {
            // Otherwise width decides: a square sprite in a 2 x 4 rectangle gets height 2, and
            // anchor y 0 keeps it at the bottom while 1 moves it to the top.
            height = _size.x / spriteAspect;
            bottom = bottom + _size.y * _anchor.y - _anchor.y * height;
        }
    }
    _cacheImageVertices.reserve(_cacheSpriteVertices.size());
    // Each vertex keeps its relative place: one halfway across the sprite's box lands at left +
    // width / 2.
    for (const auto& v : _cacheSpriteVertices)
        _cacheImageVertices.push_back({left + width * (v.x - _cacheSpriteBoundsMin.x) / sw,
                                       bottom + height * (v.y - _cacheSpriteBoundsMin.y) / sh, v.z});
}

}  // namespace Tools::VFX
