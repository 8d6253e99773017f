/*
 * Checks and keeps one store page address, and on a rating request passes it to the opener, or
 * only logs when either is unset.
 */
#include "platform/rating/RatingService.h"

#include "platform/Log.h"

namespace Engine {

RatingService& RatingService::Instance() {
    static RatingService instance;
    return instance;
}

bool RatingService::SetStorePage(const std::string& url) {
    // An empty address clears the page and counts as success.
    if (url.empty()) {
        mStorePage.clear();
        return true;
    }
    const std::string scheme = "https://";
    bool plain = url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0;
    for (char c : url) plain = plain && c > ' ' && c != '"' && c != '\'' && c != '\\' && c != 0x7f;
    // A refusal leaves the previously stored page in place; the bare scheme with nothing after it
    // is refused too.
    if (!plain) {
        Log::Warning("Rating store page refused (not a plain https address)");
        return false;
    }
    mStorePage = url;
    return true;
}

void RatingService::ShowRate() {
    if (mStorePage.empty()) {
        Log::Info("Rating requested (no store page configured)");
        return;
    }
    if (!mOpener) {
        Log::Info("Rating requested: {} (nothing here can open it)", mStorePage);
        return;
    }
    Log::Info("Rating requested: opening {}", mStorePage);
    mOpener(mStorePage);
}

} // namespace Engine
