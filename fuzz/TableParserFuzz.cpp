// libFuzzer target for the table parser and the record loader. Not part of
// the CMake build; from the repository root:
//
//   clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/TableParserFuzz.cpp src/refdata/loader/*.cpp src/refdata/tables/*.cpp \
//     src/refdata/contract/*.cpp src/platform/*.cpp -lfmt -o build/table_parser_fuzz
//   mkdir -p build/fuzz_corpus && cp assets/refdata/*.txt build/fuzz_corpus/
//   ./build/table_parser_fuzz build/fuzz_corpus
#include "refdata/contract/TableContract.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include "platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = Kiln::D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    std::map<int, std::unique_ptr<Kiln::RefFloor>> floors;
    std::map<int, std::unique_ptr<Kiln::RefFactory>> factories;
    Kiln::D2TableMgr::LoadByTable(floors, parsed);
    Kiln::D2TableMgr::LoadByTable(factories, parsed);
    // Split the input in two to exercise the contract's cross-table checks.
    size_t half = size / 2;
    Kiln::TableContract::CheckTexts(text.substr(0, half), text.substr(half));
    return 0;
}
