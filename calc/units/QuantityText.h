#pragma once
// Figures as the panels write them in their units ("10.39 uH", "1.6 pF", "39 MHz").

#include <string>
#include <string_view>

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
// The shortest text that ReadNumber reads back as `value` exactly, as a plain number from 10^-6
// to below 10^16 ("0.003323820492600373", "-2.5") and with an exponent beyond ("1.5e-7"); "0" for
// a zero of either sign, "" for an infinity or a NaN. A figure handed on to another program, or
// to another field, loses nothing by it.
std::string ShortestNumberText(double value);
// A number written in `fromUnit`, written in `toUnit` of the same quantity by moving its point
// (or its exponent), digit for digit: ("23", "fF", "pF") "0.023", ("1.2", "nF", "pF") "1200". The
// number as it stands for the same unit; "" for units of two quantities, or a unit none of the
// four has, or a text that is not a plain number (digits with at most one point, an exponent
// after them) in another unit.
std::string InOtherUnit(std::string_view number, std::string_view fromUnit,
                        std::string_view toUnit);

}  // namespace lumbrel
