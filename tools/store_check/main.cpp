// kiln_store_check DIR [KEY...]: what the crash test asks of a save after a
// kill. Runs SQLite's full integrity check on DIR/prefs.sqlite3 as the kill
// left it, then opens it as the game would and prints each KEY's value.
// Exit 0 when the file is sound and opened in place; 1 when the check fails
// or the game would have moved the file aside; 2 for a bad command line.
#include "platform/store/PrefsStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

std::string IntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close_v2(db);
        return error;
    }
    std::string verdict;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            verdict += (verdict.empty() ? "" : "; ") + std::string(text ? text : "");
        }
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return verdict;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kiln_store_check DIR [KEY...]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const auto file = dir / Engine::PrefsStore::kFileName;
    if (std::filesystem::exists(file)) {
        const std::string verdict = IntegrityCheck(file.string());
        if (verdict != "ok") {
            std::printf("integrity %s\n", verdict.c_str());
            return 1;
        }
    }
    std::string error;
    auto store = Engine::PrefsStore::Open(dir, error);
    if (!store) {
        std::printf("open failed: %s\n", error.c_str());
        return 1;
    }
    if (store->MovedAsidePath()) {
        std::printf("moved aside to %s\n", store->MovedAsidePath()->string().c_str());
        return 1;
    }
    std::printf("ok %zu entries\n", store->Count());
    for (int i = 2; i < argc; ++i) std::printf("%s %s\n", argv[i], store->GetString(argv[i], "absent").c_str());
    return 0;
}
