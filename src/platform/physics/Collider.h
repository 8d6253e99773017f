#pragma once

#include "platform/physics/TriggerShape.h"
#include "platform/physics/TriggerWorld.h"
#include "platform/scene/Component.h"
#include "platform/templates/EnumNames.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class PhysicsWorld;
class Rigidbody;
class Transform;

// A volume on a scene object, in its local space: a sphere (center, radius)
// or a box (center, full size), scaled and turned with the object. Only
// trigger contacts exist in this engine: a pair is reported when one of the
// two is a trigger and one of them moves (has a Rigidbody on its object or
// above). The object's tag is what handlers compare ("Coin", "Equip").
class Collider final : public Component {
public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    glm::vec3 size{1.0f};
    bool isTrigger = true;

    void OnEnable() override;
    void OnDisable() override;

    // World volume as of the last physics step.
    const TriggerShape& WorldShape() const;
    Rigidbody* attachedRigidbody() const { return mBody; }
    bool IsMoving() const { return mBody != nullptr; }

private:
    friend class PhysicsWorld;

    // Recomputes the world volume when the object moved; true when it did.
    bool Refresh(bool force);
    // Refresh of every collider of a step, each moved volume written into
    // the trigger world at once: one loop over products and coins instead
    // of several calls apiece.
    static void RefreshVolumes(const std::vector<Collider*>& colliders, TriggerWorld& triggers);
    template <int Axis>
    static void RefreshVolumesOn(const std::vector<Collider*>& colliders, TriggerWorld& triggers);
    // The placement key and volume parameters against the last refresh's;
    // true (and the new ones kept) when the volume must be computed again.
    bool TakeChanges(const Transform* parent, bool force);
    // The transform of the object's parent; null at a root.
    const Transform* CurrentParent() const;
    TriggerShape ComputeShape() const;
    void PlaceSphere(const Transform* parent);

    PhysicsWorld* mWorld = nullptr;
    TriggerWorld::VolumeId mVolume = TriggerWorld::kNone;
    Rigidbody* mBody = nullptr;
    // A body came or went on this object or above: the next step looks again.
    bool mBodyStale = false;
    // The world volume while unregistered; a registered sphere's lives in
    // the trigger world alone, moved there on every step.
    TriggerShape mWorldShape;
    // The transform's placement key as of the last refresh.
    uint64_t mLastStamp = 0;
    uint64_t mLastParentVersion = 0;
    Shape mLastShape = Shape::Sphere;
    glm::vec3 mLastCenter{0.0f};
    float mLastRadius = -1.0f;
    glm::vec3 mLastSize{-1.0f};
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::Collider::Shape> {
    static std::span<const std::pair<std::string_view, Engine::Collider::Shape>> Table() {
        static constexpr std::array<std::pair<std::string_view, Engine::Collider::Shape>, 2> kTable{
            {{"Sphere", Engine::Collider::Shape::Sphere}, {"Box", Engine::Collider::Shape::Box}}};
        return kTable;
    }
};
