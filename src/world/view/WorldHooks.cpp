/*
 * Holds the one shared set of hooks, made on first use.
 */
#include "world/view/WorldHooks.h"

WorldHooks& WorldHooks::Bound() {
    static WorldHooks hooks;
    return hooks;
}
