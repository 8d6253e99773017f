/*
 * Keeps listeners in two static structures that change together: a chain per event class for
 * dispatch, and a set of handler identities that rejects duplicates and finds the stored wrapper
 * for a fresh binding. Adding and removing swap in a new chain, so Broadcast can walk the one it
 * found without copying it. After Clear, a broadcast already running still finishes its chain.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

namespace Tallow {

std::unordered_map<std::type_index, std::shared_ptr<const EventManager::Chain>> EventManager::s_Events;
std::unordered_set<EventManager::WrapperPtr, EventManager::LookupHash, EventManager::LookupEq>
    EventManager::s_EventLookups;

void EventManager::AddWrapper(WrapperPtr wrapper) {
    if (s_EventLookups.count(wrapper) != 0) return;
    s_EventLookups.insert(wrapper);
    auto& slot = s_Events[wrapper->mEventType];
    auto chain = slot ? std::make_shared<Chain>(*slot) : std::make_shared<Chain>();
    // Moved only here, since the set and the slot lookup above still need the wrapper.
    chain->push_back(std::move(wrapper));
    slot = std::move(chain);
}

void EventManager::RemoveWrapper(const IWrapper& probe) {
    // The set is keyed by shared pointers; wrap the probe without owning it.
    WrapperPtr key(&probe, [](const IWrapper*) {});
    auto known = s_EventLookups.find(key);
    if (known == s_EventLookups.end()) return;
    // Holds the wrapper past the erase below, which drops the set's own reference.
    WrapperPtr wrapper = *known;
    s_EventLookups.erase(known);

    auto slot = s_Events.find(wrapper->mEventType);
    if (slot == s_Events.end()) return;
    auto chain = std::make_shared<Chain>(*slot->second);
    // This compares pointers, so it needs the stored wrapper; the probe would never match.
    auto it = std::find(chain->begin(), chain->end(), wrapper);
    if (it != chain->end()) chain->erase(it);
    if (chain->empty()) {
        // HasChain tests only for the key, so an empty chain must not stay behind.
        s_Events.erase(slot);
    } else {
        slot->second = std::move(chain);
    }
}

void EventManager::Broadcast(const GameEvent& evt) {
    auto found = s_Events.find(std::type_index(typeid(evt)));
    if (found == s_Events.end()) return;
    // Holding the chain keeps it and its wrappers alive even when a handler
    // removes listeners or clears the bus.
    std::shared_ptr<const Chain> chain = found->second;
    for (const WrapperPtr& wrapper : *chain) wrapper->Invoke(evt);
}

void EventManager::Clear() {
    s_Events.clear();
    s_EventLookups.clear();
}

size_t EventManager::ListenerCount(std::type_index type) {
    auto found = s_Events.find(type);
    return found == s_Events.end() ? 0 : found->second->size();
}

bool EventManager::HasChain(std::type_index type) {
    return s_Events.count(type) != 0;
}

} // namespace Tallow
