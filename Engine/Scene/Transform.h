#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::Scene {

enum class Space { Self, World };

// Placement of a scene object: local position, rotation and scale relative to its parent.
// The world matrix is kept once computed and computed again only after this transform,
// an ancestor or the parent changed (each such change marks the subtree); a change of
// the local values is also recorded on the object (MarkChanged) for the caches of the UI. The hierarchy
// itself lives on GameObject; the shortcuts here forward to it.
class Transform : public Component {
public:
    Transform();

    virtual Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // Degrees, each in [0, 360).
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    // World scale with the world rotation taken out (exact unless a parent is both rotated
    // and scaled unevenly, which skews).
    Vec3 LossyScale() const;

    void SetPositionAndRotation(Vec3 position, Quaternion rotation);
    void SetLocalPositionAndRotation(Vec3 position, Quaternion rotation);
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);

    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale); }
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Points get rotation, scale and translation; directions only rotation; vectors
    // rotation and scale.
    Vec3 TransformPoint(Vec3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Rotation().Inverse() * direction; }
    Vec3 TransformVector(Vec3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vec3 InverseTransformVector(Vec3 vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }

    // ---- Hierarchy shortcuts (see GameObject) ----------------------------------------
    std::shared_ptr<Transform> Parent() const;
    void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);
    std::shared_ptr<Transform> Root() const;
    std::size_t ChildCount() const;
    std::shared_ptr<Transform> GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    std::shared_ptr<Transform> Find(std::string_view path) const;

protected:
    Transform* ParentTransform() const;
    // Tells the caches that read this placement.
    void PlacementChanged();
    // Forgets the kept world matrix of this transform and its descendants.
    void WorldChanged();

private:
    friend class GameObject;
    // Sets the local values that give this world placement under the current parent.
    void ApplyWorldPlacement(const Matrix4x4& world, Quaternion worldRotation);

    Vec3 _localPosition;
    Quaternion _localRotation;
    Vec3 _localScale = Vec3::One();
    // Known only while every ancestor's is: a stale transform has stale descendants.
    mutable Matrix4x4 _world;
    mutable bool _worldKnown = false;
};

}  // namespace Engine::Scene
