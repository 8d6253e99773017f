// The table parser, the row rules the game loads under and the record
// loader: any bytes must parse, filter and load without a fault. Built with
// -DKILN_FUZZ=ON (see scripts/fuzz).
#include "refdata/contract/TableContract.h"
#include "refdata/contract/TableRules.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include "platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        // Every input is a bad table: its rows are not worth an error line.
        Engine::Log::SetStderrLevel(Engine::LogLevel::Off);
        Kiln::TableRules::SetLogging(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = Kiln::D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    auto floorRows = parsed;
    Kiln::TableRules::Filter(floorRows, "floor");
    std::map<int, std::unique_ptr<Kiln::RefFloor>> floors;
    std::map<int, std::unique_ptr<Kiln::RefFactory>> factories;
    Kiln::D2TableMgr::LoadByTable(floors, floorRows);
    Kiln::D2TableMgr::LoadByTable(factories, parsed);
    // Split the input in two to exercise the contract's cross-table checks.
    size_t half = size / 2;
    Kiln::TableContract::CheckTexts(text.substr(0, half), text.substr(half));
    return 0;
}
