// The names of numbered instances (outputs, channels, totalizers, display
// lines): a stem, the instance number in decimal, and an optional tail,
// joined at compile time into a name of static storage:
//
//   numbered<u"CURROUTPSPAN", 2>                 u"CURROUTPSPAN2"
//   numbered<u"CurrOutp", 2, u"Group_Menu">      u"CurrOutp2Group_Menu"
//
// A family whose instances differ in more than a number keeps a traits
// entry per instance instead.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace frame {

// A text literal as a template argument, without its terminating zero.
template <std::size_t K>
struct Literal {
    char16_t chars[K]{};
    consteval Literal(const char16_t (&text)[K]) { std::copy(text, text + K, chars); }
    static constexpr std::size_t size() { return K - 1; }
};

namespace detail {

constexpr std::size_t decimal_digits(int n) {
    std::size_t digits = 1;
    for (; n >= 10; n /= 10) ++digits;
    return digits;
}

// Writes n (0 or more) in decimal at out, decimal_digits(n) characters, and
// gives the end of what it wrote.
template <class Char>
constexpr Char* write_decimal(Char* out, int n) {
    const std::size_t digits = decimal_digits(n);
    for (std::size_t i = digits; i-- > 0; n /= 10) out[i] = static_cast<Char>('0' + n % 10);
    return out + digits;
}

template <Literal Stem, int N, Literal Tail>
inline constexpr auto numbered_chars = [] {
    static_assert(N >= 0, "instances are numbered from 0 or 1");
    std::array<char16_t, Stem.size() + decimal_digits(N) + Tail.size()> chars{};
    char16_t* out = std::copy(Stem.chars, Stem.chars + Stem.size(), chars.data());
    out = write_decimal(out, N);
    std::copy(Tail.chars, Tail.chars + Tail.size(), out);
    return chars;
}();

}  // namespace detail

// Instance N's name: Stem, then N, then Tail.
template <Literal Stem, int N, Literal Tail = u"">
inline constexpr std::u16string_view numbered{detail::numbered_chars<Stem, N, Tail>.data(),
                                              detail::numbered_chars<Stem, N, Tail>.size()};

}  // namespace frame
