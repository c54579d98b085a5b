#pragma once
// Text set into HTML or SVG, in an element or a quoted attribute: the characters that markup
// would read as its own are written as entities.

#include <string>
#include <string_view>

namespace lumbrel {

inline std::string EscapedMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace lumbrel
