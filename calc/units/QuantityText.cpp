// Quantities written in their units: each figure rounded once, by the number rules' e
// conversion, and its digits laid out in the unit they fall in (see QuantityText.h).

#include "units/QuantityText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "number/NumberText.h"
#include "units/DigitLayout.h"

namespace lumbrel {

namespace {

// The digits of a positive finite value rounded once, by FormatText's e conversion:
// value = d1.d2d3... x 10^exponent.
struct RoundedDigits {
    std::string digits;
    int exponent;
};

// The e conversions for 1 to 17 significant digits, made once: a dial row writes dozens of
// figures.
constexpr std::array<std::string_view, 17> kEFormats{
    "%.0e", "%.1e",  "%.2e",  "%.3e",  "%.4e",  "%.5e",  "%.6e",  "%.7e", "%.8e",
    "%.9e", "%.10e", "%.11e", "%.12e", "%.13e", "%.14e", "%.15e", "%.16e"};

RoundedDigits Round(double value, int significant) {
    const std::size_t format = static_cast<std::size_t>(std::clamp(significant, 1, 17) - 1);
    const std::string text = FormatText(kEFormats[format], value);
    RoundedDigits rounded{{}, 0};
    rounded.digits.reserve(static_cast<std::size_t>(significant));
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] >= '0' && text[i] <= '9') rounded.digits += text[i];
    }
    bool negative = false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-') negative = true;
        if (text[i] >= '0' && text[i] <= '9')
            rounded.exponent = rounded.exponent * 10 + (text[i] - '0');
    }
    if (negative) rounded.exponent = -rounded.exponent;
    return rounded;
}

struct Unit {
    int power;
    const char* name;
};

struct QuantityUnits {
    const Unit* units;  // ascending powers of ten, each three above the one before
    int count;
    const char* baseUnit;
    int leastShift;  // 0: a figure is at least 1 in its unit; -1: at least 0.1
};

constexpr Unit kInductanceUnits[] = {{-12, "pH"}, {-9, "nH"}, {-6, "uH"}, {-3, "mH"}, {0, "H"}};
constexpr Unit kCapacitanceUnits[] = {{-15, "fF"}, {-12, "pF"}, {-9, "nF"}, {-6, "uF"}};
constexpr Unit kFrequencyUnits[] = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}, {12, "THz"}};
constexpr Unit kResistanceUnits[] = {
    {-6, "uohm"}, {-3, "mohm"}, {0, "ohm"}, {3, "kohm"}, {6, "Mohm"}};

QuantityUnits UnitsOf(CoilQuantity quantity) {
    switch (quantity) {
        case CoilQuantity::kInductance:
            return {kInductanceUnits, 5, "H", 0};
        case CoilQuantity::kCapacitance:
            return {kCapacitanceUnits, 4, "F", -1};
        case CoilQuantity::kFrequency:
            return {kFrequencyUnits, 5, "Hz", 0};
        default:
            return {kResistanceUnits, 5, "ohm", -1};
    }
}

}  // namespace

std::string CoilUnitName(CoilQuantity quantity, int power) {
    const QuantityUnits units = UnitsOf(quantity);
    for (int i = 0; i < units.count; ++i) {
        if (units.units[i].power == power) return units.units[i].name;
    }
    return units.baseUnit;
}

std::string CoilQuantityText(double value, int significant, CoilQuantity quantity) {
    if (!IsPositiveFinite(value)) return {};
    const QuantityUnits units = UnitsOf(quantity);
    const RoundedDigits rounded = Round(value, significant);
    // The largest unit whose power is at most exponent - leastShift.
    int chosen = -1;
    for (int i = 0; i < units.count; ++i) {
        if (units.units[i].power <= rounded.exponent - units.leastShift) chosen = i;
    }
    // Past the largest unit, whole numbers of it while no digit has to be made up (1234 H);
    // below the smallest, up to three zeros after the point (0.50 Hz); beyond both, an exponent.
    if (chosen < 0 && rounded.exponent - units.units[0].power >= -3) chosen = 0;
    const int shift = chosen < 0 ? 0 : rounded.exponent - units.units[chosen].power;
    const bool largest = chosen == units.count - 1;
    if (chosen < 0 || shift > (largest ? significant - 1 : 2)) {
        return ExponentialDigits(rounded.digits, rounded.exponent) + " " + units.baseUnit;
    }
    return PositionalDigits(rounded.digits, shift + 1) + " " + units.units[chosen].name;
}

std::string PicofaradText(double farads, int significant) {
    constexpr int kPicofarad = -12;
    if (IsPositiveFinite(farads)) {
        const RoundedDigits rounded = Round(farads, significant);
        // Hundreds of pF, the one decade CoilQuantityText writes in nF below 1 nF.
        if (rounded.exponent == kPicofarad + 2)
            return PositionalDigits(rounded.digits, 3) + " " +
                   CoilUnitName(CoilQuantity::kCapacitance, kPicofarad);
    }
    return CoilQuantityText(farads, significant, CoilQuantity::kCapacitance);
}

std::string PlainNumberText(double value, int significant) {
    if (!IsPositiveFinite(value)) return {};
    const RoundedDigits rounded = Round(value, significant);
    if (rounded.exponent < -5 || rounded.exponent > 5)
        return ExponentialDigits(rounded.digits, rounded.exponent);
    return PositionalDigits(rounded.digits, rounded.exponent + 1);
}

std::string ShortestNumberText(double value) {
    if (value == 0.0) return "0";
    if (!(value - value == 0.0)) return {};
    const double magnitude = AbsoluteValue(value);
    const std::string sign = value < 0.0 ? "-" : "";
    // Seventeen digits always read back; the first count that does is the shortest.
    RoundedDigits rounded{{}, 0};
    for (int significant = 1; significant <= 17; ++significant) {
        rounded = Round(magnitude, significant);
        while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
        if (ReadNumber(ExponentialDigits(rounded.digits, rounded.exponent)) == magnitude) break;
    }
    if (rounded.exponent < -6 || rounded.exponent > 15)
        return sign + ExponentialDigits(rounded.digits, rounded.exponent);
    return sign + PositionalDigits(rounded.digits, rounded.exponent + 1);
}

namespace {

// The quantity and the power of ten of a unit's name ("fF": a capacitance, -15).
bool FindUnit(std::string_view name, CoilQuantity& quantity, int& power) {
    for (const CoilQuantity each : {CoilQuantity::kInductance, CoilQuantity::kCapacitance,
                                    CoilQuantity::kFrequency, CoilQuantity::kResistance}) {
        const QuantityUnits units = UnitsOf(each);
        for (int i = 0; i < units.count; ++i) {
            if (name != units.units[i].name) continue;
            quantity = each;
            power = units.units[i].power;
            return true;
        }
        if (name == units.baseUnit) {
            quantity = each;
            power = 0;
            return true;
        }
    }
    return false;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string InOtherUnit(std::string_view number, std::string_view fromUnit,
                        std::string_view toUnit) {
    CoilQuantity from = CoilQuantity::kInductance;
    CoilQuantity to = CoilQuantity::kInductance;
    int fromPower = 0;
    int toPower = 0;
    if (!FindUnit(fromUnit, from, fromPower) || !FindUnit(toUnit, to, toPower) || from != to)
        return {};
    if (fromPower == toPower) return std::string(number);
    const int shift = fromPower - toPower;
    // The digits, and how many of them stand before the point.
    std::string digits;
    int before = -1;
    std::size_t i = 0;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] != '.') {
            digits += number[i];
        } else if (before >= 0) {
            return {};
        } else {
            before = static_cast<int>(digits.size());
        }
    }
    if (digits.empty()) return {};
    if (before < 0) before = static_cast<int>(digits.size());
    if (i < number.size()) {
        // An exponent takes the shift, and the digits stay as they are written.
        if (number[i] != 'e' || i + 1 == number.size()) return {};
        std::size_t at = i + 1;
        const bool negative = number[at] == '-';
        if (number[at] == '-' || number[at] == '+') ++at;
        if (at == number.size() || number.size() - at > 4) return {};
        int exponent = 0;
        for (; at < number.size(); ++at) {
            if (!IsDigit(number[at])) return {};
            exponent = exponent * 10 + (number[at] - '0');
        }
        if (negative) exponent = -exponent;
        exponent += shift;
        return std::string(number.substr(0, i)) + (exponent < 0 ? "e-" : "e+") +
               std::to_string(exponent < 0 ? -exponent : exponent);
    }
    std::string moved = PositionalDigits(digits, before + shift);
    // Zeros that stood before the first digit are none of the number's ("0268.5" is 268.5).
    std::size_t lead = 0;
    while (lead + 1 < moved.size() && moved[lead] == '0' && moved[lead + 1] != '.') ++lead;
    return moved.substr(lead);
}

}  // namespace lumbrel
