#pragma once
// Names and codes as people type them: ASCII letters taken without their case ("LOG", "log"),
// spaces around them left out, and a title written inside a sentence ("the tuning dial's").

#include <string>
#include <string_view>

namespace lumbrel {

constexpr char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerLetter(a[i]) != LowerLetter(b[i])) return false;
    }
    return true;
}

// A text without the spaces and tabs before and after it, as a name or a cell is typed.
constexpr std::string_view WithoutSpacesAround(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerLetter(c);
    return lower;
}

}  // namespace lumbrel
