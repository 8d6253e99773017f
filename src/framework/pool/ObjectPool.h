#pragma once

#include "framework/singleton/KySingleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace Engine

namespace Tallow {

class PoolMember;

// Hands out scene objects made from templates and takes them back. Objects
// are keyed by name: everything handed out is named after its template plus
// "(Clone)", and a returned object is filed under its current name.
class ObjectPool : public KySingleton<ObjectPool> {
public:
    // The idle objects of one key, oldest first; the newest is handed out
    // first. Kept as a list so that the choice is the same on every run.
    struct IdleSet {
        std::vector<Engine::GameObject*> objects;
        size_t size() const { return objects.size(); }
        bool Contains(const Engine::GameObject* o) const;
    };

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V>
    using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

    ObjectPool();
    ~ObjectPool();

    // Idle objects by pool key. Entries are never erased (an emptied set
    // stays), so the pool keeps pointers to them for the warm paths.
    StringMap<IdleSet> poolDic;
    // Loaded templates by template name (the last path segment); null marks a
    // name whose template was missing.
    StringMap<std::shared_ptr<const Engine::ObjectTemplate>> GODic;
    // The pool root; null until Init.
    Engine::Transform* poolTrans = nullptr;

    // Creates the "Pool" object in the current scene.
    void Init();
    Engine::Transform* PoolTrans() const { return poolTrans; }
    Engine::Transform* GetTrans() const { return poolTrans; }

    Engine::GameObject* Get(std::string_view templateName, Engine::Transform* parentTrans, bool isResetPos);
    Engine::GameObject* Get(std::string_view path, std::string_view templateName, Engine::Transform* parentTrans,
                            bool isResetPos);
    // Null when the template is missing (logged once per template name).
    Engine::GameObject* GetGO(std::string_view templatePath, Engine::Transform* parentTrans, bool isResetPos);
    Engine::GameObject* Recycle(Engine::GameObject* o, bool isResetParent);

private:
    friend class PoolMember;
    // What a template path resolves to, worked out on its first request so
    // that a warm GetGO builds no strings and hashes only the path.
    struct PathEntry {
        std::string key;  // template name + "(Clone)"
        std::string name; // template name
        IdleSet* idle = nullptr; // poolDic[key], once that set exists
    };

    void Forget(Engine::GameObject* gone);
    PoolMember* Track(Engine::GameObject* o);
    IdleSet& IdleSetOf(Engine::GameObject* o, PoolMember* member);

    StringMap<PathEntry> mPaths;
    // The last path asked for: spawns come in runs of the same template, and
    // comparing the text is cheaper than hashing it.
    std::pair<const std::string, PathEntry>* mLastPath = nullptr;
    // Tells this pool from an earlier one that lived at the same address.
    uint64_t mSerial = 0;
    Engine::GameObject* mPoolRoot = nullptr;
};

} // namespace Tallow
