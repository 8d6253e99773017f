/*
 * Registers one automation value, "view", whose callback reads the factory on display and answers
 * in text. The first word picks the question and the callback walks the factory's floors to count
 * or list. Nothing here changes the world. An empty optional refuses the question, while a missing
 * factory counts as zero floors, coins or products.
 */
#include "world/view/WorldCommands.h"

#include "economy/floor/FloorInfo.h"
#include "framework/save/EnumNames.h"
#include "platform/automation/CommandRegistry.h"
#include "world/factory/Factory.h"
#include "world/floor/Floor.h"
#include "world/product/Product.h"
#include "world/view/GameViewMgr.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Asked anew on each query, so no factory pointer outlives the answer it was fetched for.
const Factory* View() {
    return GameViewMgr::HasInstance() ? GameViewMgr::Instance()->mCurFacView : nullptr;
}

} // namespace

void WorldCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddValue("view", "floors | products [STATE] | coins | car",
                      [](const Args& a) -> std::optional<std::string> {
                          // At least the question and at most one argument; each branch then
                          // narrows this to its own count.
                          if (a.empty() || a.size() > 2) return std::nullopt;
                          const Factory* view = View();
                          const std::string& what = a[0];
                          // The one question refused without a factory: a count can be zero, but a
                          // car is neither away nor home.
                          if (what == "car") {
                              if (a.size() != 1 || !view) return std::nullopt;
                              return view->mIsCarLeave ? "away" : "home";
                          }
                          if (what == "floors") {
                              // The count, then the floor IDs in creation order.
                              if (a.size() != 1) return std::nullopt;
                              // Two floors with IDs 3 and 5 give "2 3 5". A floor without info is
                              // listed as 0, so the count still matches the IDs after it.
                              std::string out = std::to_string(view ? view->mFloorViews.size() : 0);
                              if (view)
                                  for (const Floor* f : view->mFloorViews)
                                      out += " " + std::to_string(f->mFloorInfo ? f->mFloorInfo->mRefFloorID() : 0);
                              return out;
                          }
                          // Adds up the coin lists of the floors, so "0" can mean no coins or no
                          // factory.
                          if (what == "coins") {
                              if (a.size() != 1) return std::nullopt;
                              size_t n = 0;
                              if (view)
                                  for (const Floor* f : view->mFloorViews) n += f->mCoinList.size();
                              return std::to_string(n);
                          }
                          if (what == "products") {
                              // Left empty, it lets products in every state count.
                              std::optional<ProductState> only;
                              if (a.size() == 2) {
                                  only = Tallow::EnumFromText<ProductState>(a[1]);
                                  // An unknown state name is refused here; going on with an empty
                                  // filter would count all products instead.
                                  if (!only) return std::nullopt;
                              }
                              size_t n = 0;
                              if (view)
                                  for (const Floor* f : view->mFloorViews)
                                      for (const Product* p : f->mProducts)
                                          if (!only || p->mCurState == *only) ++n;
                              return std::to_string(n);
                          }
                          return std::nullopt;
                      });
}
