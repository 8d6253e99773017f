#pragma once

#include "platform/physics/TriggerShape.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class ContactPhase { Enter, Stay, Exit };

// The overlap bookkeeping of trigger volumes, without scene objects. Each
// Step finds the overlapping pairs with a sort-and-sweep along the axis the
// volumes spread most along (so most pairs are rejected there) and compares
// them with the previous step's pairs.
//
// Reports come out in a fixed order: all exits, then all enters, then all
// stays, each group by ascending (lower id, higher id). A pair enters in the
// step it first overlaps and stays from the next step on. Two static volumes
// never form a pair: only volumes that move take part, as in a level where
// check points never touch each other.
class TriggerWorld {
public:
    using VolumeId = uint32_t;
    static constexpr VolumeId kNone = UINT32_MAX;

    struct Contact {
        VolumeId a; // a < b
        VolumeId b;
        ContactPhase phase;
        // Set on exits caused by Remove: that side no longer exists and must
        // not be told.
        bool aRemoved = false;
        bool bRemoved = false;
    };

    // A pair needs one moving volume and one trigger among the two.
    VolumeId Add(const TriggerShape& shape, bool isStatic, bool isTrigger = true);
    void Update(VolumeId id, const TriggerShape& shape);
    // The same as Update with TriggerShape::Sphere(center, radius), in place.
    void MoveSphere(VolumeId id, glm::vec3 center, float radius);
    // MoveSphere for a caller that knows the volume is alive and already a
    // sphere, with a radius that is not negative, and the sweep axis: the
    // physics step moves every product and coin this way on every step, and
    // the checks and the call were a good part of a move's cost.
    template <int Axis>
    void PlaceLiveSphereOn(VolumeId id, glm::vec3 center, float radius) {
        mVolumes[id].shape.PlaceSphere(center, radius);
        constexpr int kAxis1 = (Axis + 1) % 3;
        constexpr int kAxis2 = (Axis + 2) % 3;
        const float at = center[Axis];
        const float at1 = center[kAxis1];
        const float at2 = center[kAxis2];
        SweepEntry& entry = mSweep[mSweepAt[id]];
        entry.lo = at - radius;
        entry.hi = at + radius;
        entry.lo1 = at1 - radius;
        entry.hi1 = at1 + radius;
        entry.lo2 = at2 - radius;
        entry.hi2 = at2 + radius;
    }
    int SweepAxis() const { return mAxis; }
    // The volume of a live id as of its last update.
    const TriggerShape& ShapeOf(VolumeId id) const { return mVolumes[id].shape; }
    void SetStatic(VolumeId id, bool isStatic);
    // Ends the volume's contacts (reported as exits by the next Step) and
    // frees its id for reuse.
    void Remove(VolumeId id);

    bool IsValid(VolumeId id) const;
    size_t VolumeCount() const { return mSweep.size(); }

    // The reports of this step; valid until the next Step, Add or Remove.
    const std::vector<Contact>& Step();
    const std::vector<Contact>& Contacts() const { return mContacts; }

    // Pairs overlapping as of the last Step.
    bool AreTouching(VolumeId a, VolumeId b) const;

private:
    struct Volume {
        TriggerShape shape;
        bool alive = false;
    };

    // What the sweep reads of a volume, side by side in sweep order, so the
    // pass over nearby pairs stays in a few cache lines: its bounds on the
    // sweep axis, then on the two others, which reject most of the pairs
    // the sweep axis lets through (products on one floor share a height).
    struct SweepEntry {
        float lo = 0.0f;
        float hi = 0.0f;
        float lo1 = 0.0f; // on mAxis1
        float hi1 = 0.0f;
        float lo2 = 0.0f; // on mAxis2
        float hi2 = 0.0f;
        VolumeId id = kNone;
        uint8_t flags = 0;
    };
    static constexpr uint8_t kStatic = 1;
    static constexpr uint8_t kTrigger = 2;

    static uint64_t Key(VolumeId a, VolumeId b);
    void ChooseSweepAxis();
    // An entry's bounds, with `axis` as the sweep axis.
    static void Place(SweepEntry& entry, const Aabb& bounds, int axis);
    static Aabb BoundsOf(const SweepEntry& entry, int axis);

    std::vector<Volume> mVolumes; // by id
    std::vector<VolumeId> mFreeIds;
    int mAxis = 0;                    // the sweep axis
    int mAxis1 = 1;                   // (mAxis + 1) % 3
    int mAxis2 = 2;                   // (mAxis + 2) % 3
    static constexpr int kAxisCheckEvery = 32;
    int mStepsToAxisCheck = 0;        // steps until the axis is chosen again
    // Alive volumes sorted by their lower bound on mAxis as of the last Step. Updates
    // write their bounds here at once, through the volume's place in the
    // array, so a Step copies nothing from the volumes first.
    std::vector<SweepEntry> mSweep;
    std::vector<uint32_t> mSweepAt; // by id: the volume's index in mSweep
    std::vector<uint64_t> mPairs; // sorted keys of the last step
    std::vector<uint64_t> mScratch;
    std::vector<uint64_t> mEnters;
    std::vector<uint64_t> mStays;
    std::vector<Contact> mPendingExits;
    std::vector<Contact> mContacts;
};

} // namespace Engine
