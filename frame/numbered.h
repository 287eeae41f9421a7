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

template <Literal Stem, int N, Literal Tail>
inline constexpr auto numbered_chars = [] {
    static_assert(N >= 0, "instances are numbered from 0 or 1");
    constexpr std::size_t digits = decimal_digits(N);
    std::array<char16_t, Stem.size() + digits + Tail.size()> chars{};
    auto out = std::copy(Stem.chars, Stem.chars + Stem.size(), chars.begin());
    int n = N;
    for (std::size_t i = digits; i-- > 0; n /= 10) out[i] = static_cast<char16_t>(u'0' + n % 10);
    std::copy(Tail.chars, Tail.chars + Tail.size(), out + digits);
    return chars;
}();

}  // namespace detail

// Instance N's name: Stem, then N, then Tail.
template <Literal Stem, int N, Literal Tail = u"">
inline constexpr std::u16string_view numbered{detail::numbered_chars<Stem, N, Tail>.data(),
                                              detail::numbered_chars<Stem, N, Tail>.size()};

}  // namespace frame
