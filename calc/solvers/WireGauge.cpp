#include "solvers/WireGauge.h"

#include "number/NumberText.h"

namespace lumbrel {

namespace {

bool InTable(int index) {
    return index >= 0 && index < static_cast<int>(WireDiameters.size());
}

}  // namespace

std::string WireGaugeText(int index) {
    return FormatText("#%d AWG", 2 * index + 14);
}

std::string_view WireSizeText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int WireIndexOfText(std::string_view text) {
    text = WireSizeText(text);
    for (int index = 0; InTable(index); ++index) {
        if (text == WireGaugeText(index)) return index;
    }
    return -1;
}

std::string WireDiameterText(int index) {
    if (!InTable(index)) return {};
    return FormatText("%6.4lf", WireDiameters[static_cast<std::size_t>(index)]);
}

}  // namespace lumbrel
