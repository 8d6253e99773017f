#include "backend/window/IdleCodePages.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

constexpr size_t kPage = 4096;

ElfW(Phdr) Segment(ElfW(Word) type, ElfW(Word) flags, uintptr_t at, size_t size) {
    ElfW(Phdr) header{};
    header.p_type = type;
    header.p_flags = flags;
    header.p_vaddr = at;
    header.p_memsz = size;
    return header;
}

dl_phdr_info Object(const std::vector<ElfW(Phdr)>& headers) {
    dl_phdr_info info{};
    info.dlpi_addr = 0;
    info.dlpi_phdr = headers.data();
    info.dlpi_phnum = static_cast<ElfW(Half)>(headers.size());
    return info;
}

// Only whole pages of executable, never writable segments may go.
TEST(IdleCodePagesTest, CodeRangesAreTheWholePagesOfReadOnlyCode) {
    const std::vector<ElfW(Phdr)> headers = {
        Segment(PT_LOAD, PF_R, 0x10000, 0x800),
        Segment(PT_LOAD, PF_R | PF_X, 0x10800, 0x5000),
        Segment(PT_LOAD, PF_R | PF_W | PF_X, 0x20000, 0x4000),
        Segment(PT_LOAD, PF_R | PF_X, 0x30100, 0x200),
        Segment(PT_GNU_STACK, PF_R | PF_W, 0, 0),
    };
    const auto ranges = IdleCodePages::CodeRanges(Object(headers), kPage);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].begin, 0x11000u);
    EXPECT_EQ(ranges[0].end, 0x15000u);
}

// Code that the loader relocated is a private copy: handed back it would
// come back unrelocated, so such an object keeps all of its pages.
TEST(IdleCodePagesTest, AnObjectThatRelocatesItsCodeKeepsIt) {
    for (const ElfW(Dyn) marker : {ElfW(Dyn){DT_TEXTREL, {0}}, ElfW(Dyn){DT_FLAGS, {DF_TEXTREL}}}) {
        const ElfW(Dyn) dynamic[] = {{DT_FLAGS, {DF_BIND_NOW}}, marker, {DT_NULL, {0}}};
        const std::vector<ElfW(Phdr)> headers = {
            Segment(PT_LOAD, PF_R | PF_X, 0x10000, 0x5000),
            Segment(PT_DYNAMIC, PF_R | PF_W, reinterpret_cast<uintptr_t>(dynamic), sizeof(dynamic)),
        };
        EXPECT_TRUE(IdleCodePages::CodeRanges(Object(headers), kPage).empty()) << marker.d_tag;
    }
    const ElfW(Dyn) plain[] = {{DT_FLAGS, {DF_BIND_NOW}}, {DT_NULL, {0}}};
    const std::vector<ElfW(Phdr)> headers = {
        Segment(PT_LOAD, PF_R | PF_X, 0x10000, 0x5000),
        Segment(PT_DYNAMIC, PF_R | PF_W, reinterpret_cast<uintptr_t>(plain), sizeof(plain)),
    };
    EXPECT_EQ(IdleCodePages::CodeRanges(Object(headers), kPage).size(), 1u);
}

// Handed back, the code still runs: its pages are read again on their next
// use. The C++ library's own code is used by this very test.
TEST(IdleCodePagesTest, ReleasedCodeStillRuns) {
    const size_t released = IdleCodePages::Release("libstdc++");
    EXPECT_GT(released, 0u);
    std::string text = "still ";
    text += std::to_string(released);
    EXPECT_EQ(text.rfind("still ", 0), 0u);
    EXPECT_EQ(IdleCodePages::Release("no-such-library-loaded"), 0u);
    EXPECT_EQ(IdleCodePages::Release(""), 0u);
}

} // namespace
} // namespace Engine
