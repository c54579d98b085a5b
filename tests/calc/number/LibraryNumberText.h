#pragma once
// The standard library's own texts of doubles and readings of texts: oracles that share no
// code with calc/. std::to_chars and std::from_chars where the library has them for doubles;
// the WebAssembly toolchain's library has not, and there printf's and strtod's exact
// conversions stand in (the tests run in the "C" locale, so the decimal point is ".").

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace lumbrel::testing_oracle {

// "%.*e": exact digits, rounded to nearest-even at `precision` places.
inline std::string ScientificText(double value, int precision) {
    char text[1600];
#if defined(__cpp_lib_to_chars)
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision)
            .ptr;
    return std::string(static_cast<const char*>(text), end);
#else
    const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
    return std::string(text, length);
#endif
}

// "%.*f": exact digits, rounded to nearest-even at `precision` places.
inline std::string FixedText(double value, int precision) {
    char text[1600];
#if defined(__cpp_lib_to_chars)
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision).ptr;
    return std::string(static_cast<const char*>(text), end);
#else
    const int length = std::snprintf(text, sizeof text, "%.*f", precision, value);
    return std::string(text, length);
#endif
}

inline double LibraryRead(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double value;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc::result_out_of_range) return value;
        // Out of range leaves the value untouched: only the sign and the side are wanted.
#endif
    return std::strtod(std::string(text).c_str(), nullptr);
}

// The shortest text that reads back as the value, in "%e" or "%g" style.
inline std::string ShortestText(double value, bool general) {
    char text[64];
#if defined(__cpp_lib_to_chars)
    const char* end =
        std::to_chars(text, text + sizeof text, value,
                      general ? std::chars_format::general : std::chars_format::scientific)
            .ptr;
    return std::string(static_cast<const char*>(text), end);
#else
    // Most doubles need 15 to 17 digits: start at 15 and walk to the shortest that reads back.
    const auto write = [&](int digits) {
        return std::snprintf(text, sizeof text, general ? "%.*g" : "%.*e",
                             general ? digits : digits - 1, value);
    };
    const auto readsBack = [&](int digits) {
        write(digits);
        return std::strtod(text, nullptr) == value;
    };
    int digits = 15;
    if (readsBack(digits)) {
        while (digits > 1 && readsBack(digits - 1)) --digits;
    } else {
        while (digits < 17 && !readsBack(digits)) ++digits;
    }
    return std::string(text, write(digits));
#endif
}

}  // namespace lumbrel::testing_oracle
