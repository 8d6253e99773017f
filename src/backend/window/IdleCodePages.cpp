/*
 * Gives back the memory of loaded libraries' code that is not in use: the kernel drops the pages,
 * and the next call into them faults them in again from the library file. Release walks the loaded
 * objects, gathers the page ranges CodeRanges finds in those whose name contains the given text,
 * and advises the kernel once the walk is over.
 */
#include "backend/window/IdleCodePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace Engine {

namespace {

// Text relocations are patched into private copies of the code pages; dropping those would bring
// back the file's unpatched bytes. Either the older tag or the flag marks such an object.
bool RelocatesItsCode(const dl_phdr_info& object) {
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC) continue;
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + header.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL) return true;
            if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)) return true;
        }
    }
    return false;
}

struct Search {
    std::string_view library;
    size_t pageSize = 4096;
    std::vector<IdleCodePages::Range> ranges;
};

} // namespace

std::vector<IdleCodePages::Range> IdleCodePages::CodeRanges(const dl_phdr_info& object, size_t pageSize) {
    std::vector<Range> ranges;
    if (pageSize == 0 || RelocatesItsCode(object)) return ranges;
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_LOAD || !(header.p_flags & PF_X) || (header.p_flags & PF_W)) continue;
        // Only whole pages of the segment: a page it shares with a neighbour
        // (data written at start) stays.
        const uintptr_t first = object.dlpi_addr + header.p_vaddr;
        // Start rounds up, end rounds down: with 4096-byte pages, 0x1234 to 0x4234 gives 0x2000 to
        // 0x4000.
        const uintptr_t begin = (first + pageSize - 1) / pageSize * pageSize;
        const uintptr_t end = (first + header.p_memsz) / pageSize * pageSize;
        if (end > begin) ranges.push_back({begin, end});
    }
    return ranges;
}

size_t IdleCodePages::Release(std::string_view library) {
    // An empty text is found in every name and would select every loaded object.
    if (library.empty()) return 0;
    Search search{library, static_cast<size_t>(sysconf(_SC_PAGESIZE)), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& found = *static_cast<Search*>(data);
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find(found.library) == std::string_view::npos) return 0;
            for (const Range& range : CodeRanges(*info, found.pageSize)) found.ranges.push_back(range);
            // Zero keeps the walk going, so several matching objects all add their ranges.
            return 0;
        },
        &search);
    // Counts address space the kernel accepted, whether or not it was resident.
    size_t released = 0;
    for (const Range& range : search.ranges)
        if (madvise(reinterpret_cast<void*>(range.begin), range.end - range.begin, MADV_DONTNEED) == 0)
            released += range.end - range.begin;
    return released;
}

} // namespace Engine
