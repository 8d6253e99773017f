#pragma once

#include "platform/scene/GameObject.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"

#include <string_view>

// A panel of type T under an anchor: the one already there, else a new copy
// of its template; null when the template cannot be built (the loader has
// logged why) or holds no T.
template <typename T>
T* SpawnPanelOnce(Engine::GameObject* anchor, std::string_view templatePath) {
    if (!anchor) return nullptr;
    if (T* existing = anchor->GetComponentInChildren<T>(true)) return existing;
    auto tmpl = Engine::ResourceCache::Instance().Template(templatePath);
    Engine::GameObject* go = tmpl ? tmpl->Instantiate(anchor) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}
