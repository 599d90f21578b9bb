/*
 * Stores a local placement and derives the world one from it through the parent chain. World
 * setters convert into the parent's space and end in the local setters, which ignore equal values
 * and otherwise drop the cached matrices of the subtree and mark the owner as changed. The world
 * matrix is rebuilt only when asked for, ancestors first. The hierarchy calls at the end go
 * straight to the owning object.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/GameObject.h"

namespace Engine::Scene {

Transform::Transform() = default;

Transform* Transform::ParentTransform() const {
    auto parent = Owner().Parent();
    return parent ? &parent->TransformRef() : nullptr;
}

void Transform::PlacementChanged() {
    // The matrices are dropped before the owner is marked, so whatever reads the placement from
    // the mark onwards gets the new values.
    WorldChanged();
    Owner().MarkChanged(true);
}

void Transform::WorldChanged() {
    // Stopping here is right because a stale transform has no descendant with a known matrix.
    // Several moves in a row therefore walk the subtree once, until a matrix is asked for again.
    if (!_worldKnown) return;
    _worldKnown = false;
    for (auto& child : Owner()._children) child->TransformRef().WorldChanged();
}

void Transform::SetLocalPosition(Vec3 position) {
    if (_localPosition == position) return;
    _localPosition = position;
    PlacementChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    PlacementChanged();
}

Vec3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vec3 position) {
    auto* parent = ParentTransform();
    // Goes through the virtual setter, so a subclass that overrides SetLocalPosition handles world
    // moves too.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so the same rotation at another length does not count as a
    // change.
    Quaternion normalized = rotation.Normalized();
    if (_localRotation == normalized) return;
    _localRotation = normalized;
    PlacementChanged();
}

Quaternion Transform::Rotation() const {
    auto* parent = ParentTransform();
    // Built from the quaternions and not from the matrix, so scale and skew never enter;
    // normalizing keeps rounding from piling up along a deep chain.
    return parent ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    auto* parent = ParentTransform();
    // Takes the parent's turn out first: under a parent at 75 degrees about z, a world angle of 20
    // is stored as -55.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vec3 Transform::LossyScale() const {
    Matrix4x4 unrotated = Matrix4x4::Rotate(Rotation().Inverse()) * LocalToWorldMatrix();
    return {unrotated(0, 0), unrotated(1, 1), unrotated(2, 2)};
}

void Transform::SetPositionAndRotation(Vec3 position, Quaternion rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::SetLocalPositionAndRotation(Vec3 position, Quaternion rotation) {
    SetLocalRotation(rotation);
    SetLocalPosition(position);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left to turn about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        Quaternion world = Rotation();
        SetRotation(turn * world);
    }
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (_worldKnown) return _world;
    Matrix4x4 local = LocalMatrix();
    auto* parent = ParentTransform();
    // The recursion makes every ancestor's matrix known before this one, which WorldChanged relies
    // on when it stops early.
    _world = parent ? parent->LocalToWorldMatrix() * local : local;
    _worldKnown = true;
    return _world;
}

void Transform::ApplyWorldPlacement(const Matrix4x4& world, Quaternion worldRotation) {
    auto* parent = ParentTransform();
    Matrix4x4 local = parent ? parent->LocalToWorldMatrix().Inverse() * world : world;
    Quaternion localRotation =
        parent ? (parent->Rotation().Inverse() * worldRotation).Normalized() : worldRotation;
    Matrix4x4 unrotated = Matrix4x4::Rotate(localRotation.Inverse()) * local;
    // Rotation and scale are written directly, so PlacementChanged has to be called here:
    // SetLocalPosition does nothing when the position happens to be the same. The position still
    // goes through the virtual setter for subclasses.
    _localRotation = localRotation;
    _localScale = {unrotated(0, 0), unrotated(1, 1), unrotated(2, 2)};
    PlacementChanged();
    SetLocalPosition(local.GetPosition());
}

// ---- Hierarchy shortcuts -----------------------------------------------------------------

std::shared_ptr<Transform> Transform::Parent() const {
    auto parent = Owner().Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays) {
    // A null parent makes the object a root.
    Owner().SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

std::shared_ptr<Transform> Transform::Root() const {
    return Owner().Root()->GetTransform();
}

std::size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

std::shared_ptr<Transform> Transform::GetChild(std::size_t index) const {
    return Owner().GetChild(index)->GetTransform();
}

int Transform::GetSiblingIndex() const {
    return Owner().GetSiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    Owner().SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    Owner().SetAsFirstSibling();
}

void Transform::SetAsLastSibling() {
    Owner().SetAsLastSibling();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return Owner().IsChildOf(ancestor.Owner());
}

std::shared_ptr<Transform> Transform::Find(std::string_view path) const {
    auto found = Owner().FindChild(path);
    return found ? found->GetTransform() : nullptr;
}

}  // namespace Engine::Scene
