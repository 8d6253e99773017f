/*
 * Builds a fresh list; layouts run first so that the drawing walk sees their results.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/ui/UiTree.h"

namespace Engine {

UiDrawList UiDrawList::Build() {
    UiTree::PrepareLayouts();
    UiDrawList list;
    UiTree::Draw(list);
    return list;
}

} // namespace Engine
