#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Where a wrapped line may break. Words end at spaces and line breaks, and
// inside Chinese and Japanese text (which puts no spaces between words) at
// every ideograph, kana or full-width sign, except before a closing sign,
// which stays with the character before it.
struct LineBreaks {
    // The end of the word that starts at text[i] (i < text.size(), not a
    // space or line break): the byte where the next piece begins.
    static size_t WordEnd(std::string_view text, size_t i);
};

} // namespace Engine
