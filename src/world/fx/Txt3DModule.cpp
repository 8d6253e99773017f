/*
 * Composes an earn text from pooled glyph objects and takes it down after its lifetime, or sooner
 * if the owner clears it. SetData builds the string, starts the removal routine and lays out the
 * glyphs. The routine and the owner both end in ClearData, which returns the glyphs and then the
 * object itself to the pool before reporting to the owner.
 */
#include "world/fx/Txt3DModule.h"

#include "data/DataMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "world/fx/IFlyTxtParent.h"

#include <glm/gtc/quaternion.hpp>

std::string Txt3DModule::GlyphName(char c) {
    if (c == ' ') return {};
    if (c == '.') return "dot";
    return std::string(1, c);
}

void Txt3DModule::SetData(double gain, IFlyTxtParent* clearAction) {
    OnClear = clearAction;
    mText = mPreStr;
    mText += std::string_view(FrameworkUtil::ShortStr(gain));
    if (mRemoval.IsRunning()) StopRoutine(mRemoval);
    mRemoval = StartRoutine(RemoveLater());

    Kiln::DataMgr* data = Kiln::DataMgr::Instance();
    Tallow::ObjectPool* pool = Tallow::ObjectPool::Instance();
    const float count = static_cast<float>(mText.size());
    const glm::quat facing = glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f)));
    float centre = 0.0f;
    float prevWidth = 0.0f;
    bool first = true;
    for (char c : mText) {
        const std::string glyph = GlyphName(c);
        const float width = glyph.empty() ? 1.0f : data->GetSpace(c);
        // Neighbouring centres lie half of each width apart: widths 1, 2 and 1 give centres 0.5,
        // 2.0 and 3.5.
        centre = first ? width * 0.5f : centre + prevWidth * 0.5f + width * 0.5f;
        first = false;
        prevWidth = width;
        // A space gets no object, but its width of 1 has already gone into the layout.
        if (glyph.empty()) continue;
        Engine::GameObject* go = pool->GetGO(data->ProjectResPath("Num/" + glyph), transform(), false);
        if (!go) continue;
        Engine::Transform* t = go->transform();
        // The shift to the left follows the number of characters, spaces included, and not their
        // summed widths: four characters shift by 6 units.
        t->SetLocalPositionAndRotation(glm::vec3(centre - 1.5f * count, -1.5f, 0.0f), facing);
        t->localScale(glm::vec3(9.0f, 9.0f, 1.0f));
        mDynamicTxtGOs.push_back(go);
    }
}

Engine::Routine Txt3DModule::RemoveLater() {
    co_await Engine::WaitSeconds{kLifeSecs};
    ClearData();
}

void Txt3DModule::ClearData() {
    Tallow::ObjectPool* pool = Tallow::ObjectPool::Instance();
    for (Engine::GameObject* go : mDynamicTxtGOs) pool->Recycle(go, true);
    mDynamicTxtGOs.clear();
    // The removal routine may be the caller: stop it before the object goes.
    if (mRemoval.IsRunning()) StopRoutine(mRemoval);
    mRemoval = {};
    pool->Recycle(gameObject(), true);
    if (IFlyTxtParent* parent = OnClear) {
        // Emptied before the call, so the owner is not told twice if HideEarn leads back into
        // ClearData.
        OnClear = nullptr;
        parent->HideEarn(this);
    }
}

glm::vec3 Txt3DModule::TextPosition() const { return transform()->position(); }

void Txt3DModule::Hold(bool held) { gameObject()->SetHeld(held); }
