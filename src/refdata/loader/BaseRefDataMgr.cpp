/*
 * Reads a table's text and runs the callback before returning, on success and failure alike, so a
 * callback may capture the caller's locals by reference.
 */
#include "refdata/loader/BaseRefDataMgr.h"

#include "platform/Log.h"
#include "platform/ResourceStore.h"

namespace Kiln {

void BaseRefDataMgr::Load_RefData(std::string_view filePath, const Callback& callback) {
    auto text = Engine::ResourceStore::Instance().ReadText(filePath);
    if (!text) {
        Engine::Log::Error("Failed Load_RefData from {}", filePath);
        callback(std::nullopt);
        return;
    }
    std::string_view name = filePath;
    // "Refdata/Floor" is handed on as "Floor"; a path without a slash is kept whole.
    if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    callback(TextResource{std::string(name), std::move(*text)});
}

std::string BaseRefDataMgr::DefaultPathOf(std::string_view className) {
    // The first three characters go whatever they are: "RefFloor" becomes "refdata/floor".
    if (className.size() >= 3) className.remove_prefix(3);
    std::string path = "refdata/";
    for (char c : className) path.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    return path;
}

} // namespace Kiln
