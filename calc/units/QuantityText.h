#pragma once
// Figures as the panels write them in their units ("10.39 uH", "1.6 pF", "39 MHz").

#include <string>

namespace lumbrel {

// The writer behind the results: a positive finite value in the base unit (H, F, Hz, ohm) with
// `significant` digits, in its unit as above; "" for anything else. The digits are FormatText's
// e conversion of the value itself, moved by the unit: rounded once, never rescaled first.
enum class CoilQuantity { kInductance, kCapacitance, kFrequency, kResistance };
std::string CoilQuantityText(double value, int significant, CoilQuantity quantity);
// The name of the quantity's unit of 10^power of its base unit ("kHz" for a frequency's 3), as
// CoilQuantityText writes it; the base unit's for a power it has no unit of.
std::string CoilUnitName(CoilQuantity quantity, int power);
// A plain number with `significant` digits and no unit prefix ("138.2", "0.02540"); with an
// exponent from 999,999.5 on and below 0.00001 ("1.382e+12").
std::string PlainNumberText(double value, int significant);
// A finite value in the fewest significant digits that ReadNumber reads back as the same
// double, written as PlainNumberText writes it, a minus in front of a negative one ("600000",
// "8.571428615209976", "-0.0125", "1.25e+20"); "0" and "-0" for the zeros; "" for an
// infinity or a NaN. A figure handed on to another program loses nothing by it.
std::string RoundTripNumberText(double value);

}  // namespace lumbrel
