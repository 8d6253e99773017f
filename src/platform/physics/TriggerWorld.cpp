#include "platform/physics/TriggerWorld.h"

#include <algorithm>

namespace Engine {

uint64_t TriggerWorld::Key(VolumeId a, VolumeId b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

TriggerWorld::VolumeId TriggerWorld::Add(const TriggerShape& shape, bool isStatic, bool isTrigger) {
    VolumeId id;
    if (!mFreeIds.empty()) {
        // Lowest free id first, so that the same sequence of calls always
        // gives the same ids and therefore the same report order.
        auto it = std::min_element(mFreeIds.begin(), mFreeIds.end());
        id = *it;
        mFreeIds.erase(it);
    } else {
        id = static_cast<VolumeId>(mVolumes.size());
        mVolumes.emplace_back();
    }
    Volume& v = mVolumes[id];
    v.shape = shape;
    v.alive = true;
    // At the end: the next Step's insertion sort places it.
    SweepEntry entry;
    entry.id = id;
    entry.flags = static_cast<uint8_t>((isStatic ? kStatic : 0) | (isTrigger ? kTrigger : 0));
    Place(entry, shape.Bounds(), mAxis);
    if (mSweepAt.size() <= id) mSweepAt.resize(id + 1, 0);
    mSweepAt[id] = static_cast<uint32_t>(mSweep.size());
    mSweep.push_back(entry);
    return id;
}

void TriggerWorld::Place(SweepEntry& entry, const Aabb& bounds, int axis) {
    const int axis1 = (axis + 1) % 3;
    const int axis2 = (axis + 2) % 3;
    entry.lo = bounds.min[axis];
    entry.hi = bounds.max[axis];
    entry.lo1 = bounds.min[axis1];
    entry.hi1 = bounds.max[axis1];
    entry.lo2 = bounds.min[axis2];
    entry.hi2 = bounds.max[axis2];
}

Aabb TriggerWorld::BoundsOf(const SweepEntry& entry, int axis) {
    const int axis1 = (axis + 1) % 3;
    const int axis2 = (axis + 2) % 3;
    Aabb bounds;
    bounds.min[axis] = entry.lo;
    bounds.max[axis] = entry.hi;
    bounds.min[axis1] = entry.lo1;
    bounds.max[axis1] = entry.hi1;
    bounds.min[axis2] = entry.lo2;
    bounds.max[axis2] = entry.hi2;
    return bounds;
}

bool TriggerWorld::IsValid(VolumeId id) const { return id < mVolumes.size() && mVolumes[id].alive; }

void TriggerWorld::Update(VolumeId id, const TriggerShape& shape) {
    if (!IsValid(id)) return;
    mVolumes[id].shape = shape;
    Place(mSweep[mSweepAt[id]], shape.Bounds(), mAxis);
}

void TriggerWorld::MoveSphere(VolumeId id, glm::vec3 center, float radius) {
    if (!IsValid(id)) return;
    TriggerShape& shape = mVolumes[id].shape;
    if (shape.ShapeKind() != TriggerShape::Kind::Sphere) {
        Update(id, TriggerShape::Sphere(center, radius));
        return;
    }
    shape.PlaceSphere(center, radius);
    Place(mSweep[mSweepAt[id]], shape.Bounds(), mAxis);
}

void TriggerWorld::SetStatic(VolumeId id, bool isStatic) {
    if (!IsValid(id)) return;
    uint8_t& flags = mSweep[mSweepAt[id]].flags;
    flags = static_cast<uint8_t>(isStatic ? (flags | kStatic) : (flags & ~kStatic));
}

void TriggerWorld::Remove(VolumeId id) {
    if (!IsValid(id)) return;
    // Report its pairs as exits now: the id may be reused before the next
    // Step, and a reused id must not inherit the old pairs as stays.
    std::erase_if(mPairs, [&](uint64_t key) {
        auto a = static_cast<VolumeId>(key >> 32);
        auto b = static_cast<VolumeId>(key & 0xffffffffu);
        if (a != id && b != id) return false;
        mPendingExits.push_back(Contact{a, b, ContactPhase::Exit, a == id, b == id});
        return true;
    });
    // An exit pending from an earlier removal may name this id too.
    for (Contact& c : mPendingExits) {
        if (c.phase != ContactPhase::Exit) continue;
        if (c.a == id) c.aRemoved = true;
        if (c.b == id) c.bRemoved = true;
    }
    mVolumes[id].alive = false;
    const size_t at = mSweepAt[id];
    mSweep.erase(mSweep.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < mSweep.size(); ++i) mSweepAt[mSweep[i].id] = static_cast<uint32_t>(i);
    mFreeIds.push_back(id);
}

const std::vector<TriggerWorld::Contact>& TriggerWorld::Step() {
    ChooseSweepAxis();
    // Insertion sort: volumes move little between steps, so the order is
    // nearly sorted and this costs about one pass.
    SweepEntry* const sweep = mSweep.data();
    uint32_t* const sweepAt = mSweepAt.data();
    const size_t count = mSweep.size();
    for (size_t i = 1; i < count; ++i) {
        // In order already, the usual case, told by one comparison.
        if (sweep[i - 1].lo < sweep[i].lo) continue;
        if (!(sweep[i - 1].lo > sweep[i].lo || (sweep[i - 1].lo == sweep[i].lo && sweep[i - 1].id > sweep[i].id)))
            continue;
        const SweepEntry moving = sweep[i];
        size_t j = i;
        while (j > 0 && (sweep[j - 1].lo > moving.lo || (sweep[j - 1].lo == moving.lo && sweep[j - 1].id > moving.id))) {
            sweep[j] = sweep[j - 1];
            sweepAt[sweep[j].id] = static_cast<uint32_t>(j);
            --j;
        }
        sweep[j] = moving;
        sweepAt[moving.id] = static_cast<uint32_t>(j);
    }

    mScratch.clear();
    // Walked by pointer: the pairs written on the way could, as far as the
    // compiler knows, move the entries, which it would then look up again
    // on every pass of the inner loop.
    const SweepEntry* const end = mSweep.data() + mSweep.size();
    const Volume* const volumes = mVolumes.data();
    for (const SweepEntry* pi = mSweep.data(); pi != end; ++pi) {
        const SweepEntry& ei = *pi;
        const float reach = ei.hi;
        for (const SweepEntry* pj = pi + 1; pj != end; ++pj) {
            const SweepEntry& ej = *pj;
            if (ej.lo > reach) break;
            // Sorted by lo, so the two overlap on the sweep axis already.
            if (ej.lo1 > ei.hi1 || ei.lo1 > ej.hi1 || ej.lo2 > ei.hi2 || ei.lo2 > ej.hi2) continue;
            if ((ei.flags & ej.flags & kStatic) != 0 || ((ei.flags | ej.flags) & kTrigger) == 0) continue;
            if (!volumes[ei.id].shape.Overlaps(volumes[ej.id].shape)) continue;
            mScratch.push_back(Key(ei.id, ej.id));
        }
    }
    std::sort(mScratch.begin(), mScratch.end());

    mContacts.clear();
    mContacts.insert(mContacts.end(), mPendingExits.begin(), mPendingExits.end());
    mPendingExits.clear();

    auto contact = [](uint64_t key, ContactPhase phase) {
        return Contact{static_cast<VolumeId>(key >> 32), static_cast<VolumeId>(key & 0xffffffffu), phase};
    };
    mEnters.clear();
    mStays.clear();
    auto p = mPairs.begin();
    auto c = mScratch.begin();
    while (p != mPairs.end() || c != mScratch.end()) {
        if (c == mScratch.end() || (p != mPairs.end() && *p < *c)) {
            mContacts.push_back(contact(*p++, ContactPhase::Exit));
        } else if (p == mPairs.end() || *c < *p) {
            mEnters.push_back(*c++);
        } else {
            mStays.push_back(*c);
            ++p;
            ++c;
        }
    }
    std::sort(mContacts.begin(), mContacts.end(), [](const Contact& x, const Contact& y) {
        return Key(x.a, x.b) < Key(y.a, y.b);
    });
    for (uint64_t k : mEnters) mContacts.push_back(contact(k, ContactPhase::Enter));
    for (uint64_t k : mStays) mContacts.push_back(contact(k, ContactPhase::Stay));
    mPairs.swap(mScratch);
    return mContacts;
}

void TriggerWorld::ChooseSweepAxis() {
    // The axis the volumes spread most along rejects most pairs. A change
    // costs one full re-sort, so the current axis is kept until another
    // clearly beats it. The pairs found are the same on any axis, so the
    // spread, which moves slowly, is looked at only every few steps.
    if (mSweep.size() < 2) return;
    if (mStepsToAxisCheck-- > 0) return;
    mStepsToAxisCheck = kAxisCheckEvery - 1;
    glm::vec3 sum(0.0f);
    glm::vec3 sumSq(0.0f);
    for (const SweepEntry& e : mSweep) {
        const Aabb b = BoundsOf(e, mAxis);
        const glm::vec3 c = (b.min + b.max) * 0.5f;
        sum += c;
        sumSq += c * c;
    }
    const float n = static_cast<float>(mSweep.size());
    const glm::vec3 spread = sumSq / n - (sum / n) * (sum / n);
    int best = mAxis;
    for (int a = 0; a < 3; ++a)
        if (spread[a] > spread[best]) best = a;
    if (best == mAxis || !(spread[best] > 1.5f * spread[mAxis])) return;
    for (SweepEntry& e : mSweep) Place(e, BoundsOf(e, mAxis), best);
    mAxis = best;
    mAxis1 = (best + 1) % 3;
    mAxis2 = (best + 2) % 3;
}

bool TriggerWorld::AreTouching(VolumeId a, VolumeId b) const {
    return std::binary_search(mPairs.begin(), mPairs.end(), Key(a, b));
}

} // namespace Engine
