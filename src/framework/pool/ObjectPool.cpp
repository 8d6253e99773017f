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
    auto keyIt = mKeys.find(templatePath);
    if (keyIt == mKeys.end()) {
        const size_t slash = templatePath.rfind('/');
        std::string name(slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1));
        keyIt = mKeys.emplace(std::string(templatePath), name + "(Clone)").first;
        mNames.emplace(std::string(templatePath), std::move(name));
    }
    const std::string& key = keyIt->second;
    Engine::GameObject* parent = parentTrans ? parentTrans->gameObject() : nullptr;

    Engine::GameObject* o = nullptr;
    if (auto idle = poolDic.find(key); idle != poolDic.end() && !idle->second.objects.empty()) {
        o = idle->second.objects.back();
        idle->second.objects.pop_back();
        o->SetParent(parent, true);
    } else {
        const std::string& name = mNames.find(templatePath)->second;
        auto tplIt = GODic.find(name);
        if (tplIt == GODic.end()) {
            auto loaded = Engine::ResourceCache::Instance().Template(templatePath);
            if (!loaded) Engine::Log::Error("ObjectPool: no template at \"{}\"", templatePath);
            tplIt = GODic.emplace(name, std::move(loaded)).first;
        }
        if (!tplIt->second) return nullptr; // remembered as absent: no new attempt, no new line
        o = tplIt->second->Instantiate(parent);
        Track(o);
    }
    if (o->name() != key) o->name(key);
    if (isResetPos) o->transform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    o->SetActive(true);
    return o;
}

Engine::GameObject* ObjectPool::Recycle(Engine::GameObject* o, bool isResetParent) {
    if (!o) return nullptr;
    o->SetActive(false);
    auto it = poolDic.find(o->name());
    if (it == poolDic.end()) it = poolDic.emplace(o->name(), IdleSet{}).first;
    if (!it->second.Contains(o)) it->second.objects.push_back(o);
    // Objects that did not come from the pool are allowed; watch them too.
    Track(o);
    if (isResetParent && poolTrans) o->SetParent(poolTrans->gameObject(), true);
    return o;
}

void ObjectPool::Track(Engine::GameObject* o) {
    // Exact type from the back: the member is added last and the class is
    // final, so this is cheaper than a dynamic_cast search on the warm path.
    for (int i = o->componentCount() - 1; i > 0; --i)
        if (typeid(*o->GetComponentAt(i)) == typeid(PoolMember)) return;
    o->AddComponent<PoolMember>(this, o);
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
