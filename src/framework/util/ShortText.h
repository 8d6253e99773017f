#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Tallow {

// A short text held inline, so that the formatters that run for every visible
// number each refresh never touch the heap. Longer input is cut at the
// capacity, which is far above anything the formatters produce.
class ShortText {
public:
    static constexpr size_t kCapacity = 47;

    ShortText() { mData[0] = '\0'; }
    explicit ShortText(std::string_view text) {
        mData[0] = '\0';
        Append(text);
    }

    void Append(std::string_view text) {
        size_t n = text.size();
        if (n > kCapacity - mSize) n = kCapacity - mSize;
        for (size_t i = 0; i < n; ++i) mData[mSize + i] = text[i];
        mSize = static_cast<uint8_t>(mSize + n);
        mData[mSize] = '\0';
    }
    void Append(char c) {
        if (mSize >= kCapacity) return;
        mData[mSize++] = c;
        mData[mSize] = '\0';
    }

    std::string_view View() const { return {mData, mSize}; }
    const char* c_str() const { return mData; }
    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    std::string str() const { return std::string(View()); }

    operator std::string_view() const { return View(); }
    operator std::string() const { return str(); }

    friend bool operator==(const ShortText& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const ShortText& a, const ShortText& b) { return a.View() == b.View(); }

private:
    char mData[kCapacity + 1];
    uint8_t mSize = 0;
};

std::ostream& operator<<(std::ostream& out, const ShortText& text);

} // namespace Tallow

template <>
struct fmt::formatter<Tallow::ShortText> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const Tallow::ShortText& text, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(text.View(), ctx);
    }
};
