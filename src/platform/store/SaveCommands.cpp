/*
 * Runs the export, import and restore operations on a save and turns each outcome into an exit
 * code. Claim comes first in an export or a restore; it prepares the directory, takes its lock and
 * opens the store, and the resulting OpenSave holds both until the operation returns. Import
 * parses its file before claiming, so a bad file is refused without touching the save. Both
 * operations that replace the save take a backup through StoreBackups first and stop if that
 * fails.
 */
#include "platform/store/SaveCommands.h"

#include "platform/store/DataDirectory.h"
#include "platform/store/InstanceLock.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/SaveExport.h"
#include "platform/store/StoreBackups.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Returns the exit code as well as printing, so that a failing step can end its operation with a
// single return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kiln: %s\n", message.c_str());
    return 1;
}

// The data directory claimed and its save open, or the reason why not.
struct OpenSave {
    fs::path dir;
    // Declared before the store on purpose: members are destroyed in reverse order, so the store
    // is closed before the lock is let go.
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<PrefsStore> store;
    std::string error;
};

// Stops at the first step that fails and leaves store null with error set, so callers need to test
// only store. The lock is taken before the save is opened; opening first would touch a save that
// another process may hold.
OpenSave Claim(const std::string& dataDir) {
    OpenSave s;
    auto dir = DataDirectory::Prepare(dataDir);
    if (!dir) {
        s.error = dir.error;
        return s;
    }
    s.dir = dir.path;
    s.lock = InstanceLock::Acquire(dir.path, s.error);
    if (!s.lock) return s;
    s.store = PrefsStore::Open(dir.path, s.error);
    return s;
}

} // namespace

int SaveCommands::Export(const std::string& dataDir, const std::string& file) {
    OpenSave s = Claim(dataDir);
    if (!s.store) return Fail(s.error);
    const std::string text = SaveExport::Write(*s.store);
    // Written beside the target and renamed, so a failed write never leaves
    // half a file under the name asked for.
    const fs::path target(file);
    fs::path temp = target;
    // Appended to the whole name, so "a.txt" becomes "a.txt.partial" in the same folder, which
    // keeps the rename within one file system.
    temp += ".partial";
    {
        // Binary mode keeps the line ends exactly as they were hashed, and trunc discards what an
        // earlier failed run left behind.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the check because buffered bytes may reach the disk only now; a full disk
        // would otherwise go unnoticed.
        out.close();
        if (!out) return Fail(fmt::format("cannot write {}", temp.string()));
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return Fail(fmt::format("cannot write {}: {}", file, ec.message()));
    }
    std::printf("exported %zu entries to %s\n", s.store->Count(), file.c_str());
    return 0;
}

int SaveCommands::Import(const std::string& dataDir, const std::string& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // Also guards the size test below: when file_size fails, size holds no real length.
    if (ec || !in) return Fail(fmt::format("cannot read {}", file));
    // Tested before the file is read into memory; SaveExport::Read applies the same limit to the
    // text it gets.
    if (size > SaveExport::kMaxBytes)
        return Fail(fmt::format("{} was not imported: it is larger than any save; the save is unchanged", file));
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::string error;
    auto entries = SaveExport::Read(text, error);
    if (!entries) return Fail(fmt::format("{} was not imported: {}; the save is unchanged", file, error));

    OpenSave s = Claim(dataDir);
    if (!s.store) return Fail(s.error);
    StoreBackups backups(s.dir);
    if (!backups.Take(*s.store, "before import", error))
        return Fail(fmt::format("{} was not imported: the current save could not be backed up first ({})", file, error));
    // An import replaces and does not merge: a key missing from the file is gone afterwards. The
    // entries are already parsed and the backup taken, so nothing from the file can be refused
    // halfway through the loop.
    s.store->DeleteAll();
    for (const auto& [key, value] : *entries) {
        switch (KindOf(value)) {
        case PrefKind::Int: s.store->SetInt(key, std::get<int32_t>(value)); break;
        case PrefKind::Float: s.store->SetFloat(key, std::get<float>(value)); break;
        case PrefKind::String: s.store->SetString(key, std::get<std::string>(value)); break;
        }
    }
    // One transaction: a failure leaves the disk as it was.
    if (!s.store->Flush()) return Fail(fmt::format("{} was not imported: the save could not be written", file));
    std::printf("imported %zu entries from %s (the previous save is in %s)\n", entries->size(), file.c_str(),
                backups.List().front().path.string().c_str());
    return 0;
}

int SaveCommands::RestoreBackup(const std::string& dataDir, std::optional<int> number) {
    OpenSave s = Claim(dataDir);
    if (!s.store) return Fail(s.error);
    StoreBackups backups(s.dir);
    auto all = backups.List();
    if (!number) {
        if (all.empty()) std::printf("no backups in %s\n", backups.Folder().string().c_str());
        for (size_t i = 0; i < all.size(); ++i)
            std::printf("%zu  %s  %s\n", i + 1, StoreBackups::UtcText(all[i].unixSeconds, "%Y-%m-%d %H:%M:%S UTC").c_str(), all[i].path.string().c_str());
        return 0;
    }
    // The test for less than 1 has to come first, since a negative number cast to size_t would
    // become huge. Backup 1 is index 0, the newest.
    if (*number < 1 || static_cast<size_t>(*number) > all.size())
        return Fail(fmt::format("there is no backup {} (there {} {})", *number, all.size() == 1 ? "is" : "are", all.size()));
    // The chosen file is set apart first: backing up the current save may
    // drop the oldest backup, which may be the one asked for.
    const fs::path chosen = all[static_cast<size_t>(*number) - 1].path;
    // Lies in the data directory and not in the backup folder, so neither the listing nor the
    // rotation sees it.
    fs::path held = s.dir / "prefs-restoring.sqlite3";
    std::error_code ec;
    // Clears a copy left by an interrupted restore, because copy_file refuses a target that
    // exists.
    fs::remove(held, ec);
    fs::copy_file(chosen, held, ec);
    if (ec) return Fail(fmt::format("cannot read {}: {}", chosen.string(), ec.message()));
    std::string error;
    // The steps are chained through ok instead of returning early, so the held copy is removed
    // whether the backup, the restore or neither fails.
    bool ok = backups.Take(*s.store, "before restore", error);
    if (!ok) error = "the current save could not be backed up first (" + error + ")";
    if (ok) ok = s.store->RestoreFrom(held, error);
    fs::remove(held, ec);
    if (!ok) return Fail(fmt::format("backup {} was not restored: {}; the save is unchanged", *number, error));
    std::printf("restored %s (%zu entries)\n", chosen.filename().string().c_str(), s.store->Count());
    return 0;
}

} // namespace Engine
