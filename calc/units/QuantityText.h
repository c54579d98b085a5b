#pragma once
// Figures as the panels write them in their units ("10.39 uH", "1.6 pF", "39 MHz").

#include <string>

namespace lumbrel {

// The writer behind the results: a positive finite value in the base unit (H, F, Hz, ohm) with
// `significant` digits, in its unit as above; "" for anything else. The digits are FormatText's
// e conversion of the value itself, moved by the unit: rounded once, never rescaled first.
enum class CoilQuantity { kInductance, kCapacitance, kFrequency, kResistance };
std::string CoilQuantityText(double value, int significant, CoilQuantity quantity);
// A capacitance as CoilQuantityText writes it, but in pF from 100 pF up to what rounds below
// 1000 pF ("268.5 pF", not "0.2685 nF"): for a figure that stands beside fields typed in pF.
std::string PicofaradText(double farads, int significant);
// The name of the quantity's unit of 10^power of its base unit ("kHz" for a frequency's 3), as
// CoilQuantityText writes it; the base unit's for a power it has no unit of.
std::string CoilUnitName(CoilQuantity quantity, int power);
// A plain number with `significant` digits and no unit prefix ("138.2", "0.02540"); with an
// exponent from 999,999.5 on and below 0.00001 ("1.382e+12").
std::string PlainNumberText(double value, int significant);

}  // namespace lumbrel
