#include "framework/pool/ObjectPool.h"

#include "framework/pool/PoolMember.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"

#include <algorithm>
#include <typeinfo>

namespace Tallow {

bool ObjectPool::IdleSet::Contains(const Engine::GameObject* o) const {
    return std::find(objects.begin(), objects.end(), o) != objects.end();
}

void ObjectPool::Init() {
    Engine::GameObject* root = Engine::Scene::Current().CreateObject("Pool");
    root->AddComponent<PoolMember>(this, root);
    poolTrans = root->transform();
    mPoolRoot = root;
}

Engine::GameObject* ObjectPool::Get(std::string_view templateName, Engine::Transform* parentTrans, bool isResetPos) {
    return GetGO(templateName, parentTrans ? parentTrans : poolTrans, isResetPos);
}

Engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view templateName,
                                    Engine::Transform* parentTrans, bool isResetPos) {
    std::string full(path);
    full += '/';
    full += templateName;
    return Get(full, parentTrans, isResetPos);
}

Engine::GameObject* ObjectPool::GetGO(std::string_view templatePath, Engine::Transform* parentTrans,
                                      bool isResetPos) {
    if (!mLastPath || mLastPath->first != templatePath) {
        auto pathIt = mPaths.find(templatePath);
        if (pathIt == mPaths.end()) {
            const size_t slash = templatePath.rfind('/');
            std::string name(slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1));
            PathEntry entry;
            entry.key = name + "(Clone)";
            entry.name = std::move(name);
            pathIt = mPaths.emplace(std::string(templatePath), std::move(entry)).first;
        }
        mLastPath = &*pathIt;
    }
    // Entries are never erased and map nodes do not move, so this stays valid.
    PathEntry& path = mLastPath->second;
    if (!path.idle) {
        if (auto idle = poolDic.find(path.key); idle != poolDic.end()) path.idle = &idle->second;
    }
    Engine::GameObject* parent = parentTrans ? parentTrans->gameObject() : nullptr;

    Engine::GameObject* o = nullptr;
    if (path.idle && !path.idle->objects.empty()) {
        o = path.idle->objects.back();
        path.idle->objects.pop_back();
        o->SetParent(parent, true);
    } else {
        auto tplIt = GODic.find(path.name);
        if (tplIt == GODic.end()) {
            auto loaded = Engine::ResourceCache::Instance().Template(templatePath);
            if (!loaded) Engine::Log::Error("ObjectPool: no template at \"{}\"", templatePath);
            tplIt = GODic.emplace(path.name, std::move(loaded)).first;
        }
        if (!tplIt->second) return nullptr; // remembered as absent: no new attempt, no new line
        o = tplIt->second->Instantiate(parent);
        Track(o);
    }
    if (o->name() != path.key) o->name(path.key);
    if (isResetPos) o->transform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    o->SetActive(true);
    return o;
}

Engine::GameObject* ObjectPool::Recycle(Engine::GameObject* o, bool isResetParent) {
    if (!o) return nullptr;
    o->SetActive(false);
    // Objects that did not come from the pool are allowed; watch them too.
    PoolMember* member = Track(o);
    IdleSet& idle = IdleSetOf(o, member);
    if (!idle.Contains(o)) idle.objects.push_back(o);
    if (isResetParent && poolTrans) o->SetParent(poolTrans->gameObject(), true);
    return o;
}

ObjectPool::IdleSet& ObjectPool::IdleSetOf(Engine::GameObject* o, PoolMember* member) {
    if (member->mFiledSet && *member->mFiledKey == o->name()) return *member->mFiledSet;
    auto it = poolDic.find(o->name());
    if (it == poolDic.end()) it = poolDic.emplace(o->name(), IdleSet{}).first;
    member->mFiledKey = &it->first;
    member->mFiledSet = &it->second;
    return it->second;
}

PoolMember* ObjectPool::Track(Engine::GameObject* o) {
    // Exact type from the back: the member is added last and the class is
    // final, so this is cheaper than a dynamic_cast search on the warm path.
    for (int i = o->componentCount() - 1; i > 0; --i) {
        Engine::Component* c = o->GetComponentAt(i);
        if (typeid(*c) != typeid(PoolMember)) continue;
        auto* member = static_cast<PoolMember*>(c);
        if (member->mPool != this || member->mPoolSerial != mSerial) {
            // Left over from an earlier pool: this one takes the object over,
            // and the old filing points into freed books.
            member->mPool = this;
            member->mPoolSerial = mSerial;
            member->mFiledKey = nullptr;
            member->mFiledSet = nullptr;
        }
        return member;
    }
    return o->AddComponent<PoolMember>(this, o);
}

void ObjectPool::Forget(Engine::GameObject* gone) {
    // Only compares pointers: the object is already being torn down.
    if (gone == mPoolRoot) {
        poolTrans = nullptr;
        mPoolRoot = nullptr;
    }
    for (auto& [key, idle] : poolDic) std::erase(idle.objects, gone);
}

} // namespace Tallow
