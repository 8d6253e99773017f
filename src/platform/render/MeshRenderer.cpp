/*
 * Ties live list membership to being enabled; mListed makes leaving in both OnDisable and the
 * destructor harmless.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/LiveList.h"

namespace Engine {

MeshRenderer::~MeshRenderer() { LiveList<MeshRenderer>::Remove(this, mListed); }

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(this, mListed); }

void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(this, mListed); }

} // namespace Engine
