/*
 * Keeps enabled texts in the live list that GatherTexts reads, until they are disabled or
 * destroyed.
 */
#include "platform/render/TextMesh.h"

#include "platform/render/LiveList.h"

namespace Engine {

TextMesh::~TextMesh() { LiveList<TextMesh>::Remove(this, mListed); }

void TextMesh::OnEnable() { LiveList<TextMesh>::Add(this, mListed); }

void TextMesh::OnDisable() { LiveList<TextMesh>::Remove(this, mListed); }

} // namespace Engine
