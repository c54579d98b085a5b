#include "units/DigitLayout.h"

namespace lumbrel {

std::string PositionalDigits(const std::string& digits, int before) {
    const int count = static_cast<int>(digits.size());
    if (before <= 0) return "0." + std::string(static_cast<std::size_t>(-before), '0') + digits;
    if (before >= count) return digits + std::string(static_cast<std::size_t>(before - count), '0');
    const auto at = static_cast<std::size_t>(before);
    return digits.substr(0, at) + "." + digits.substr(at);
}

std::string ExponentialDigits(const std::string& digits, int lead) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += lead < 0 ? "e-" : "e+";
    return text + std::to_string(lead < 0 ? -lead : lead);
}

}  // namespace lumbrel
