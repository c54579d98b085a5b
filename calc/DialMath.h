#pragma once
// The tuning dial's mathematics beyond the square root: e^x for the logarithmic law, and the
// sine and cosine of an angle in degrees for the dial scale's geometry. Built, as the coil
// check's logarithm is (CoilMath.h), from +, -, *, / alone, so that the page's WebAssembly and
// the native program write the same digits and the same drawing.

namespace lumbrel::dial {

// e^x within a few units in the last place; +infinity past about 709.78, +0 below about -745,
// NaN for NaN.
double Exp(double x);

// The sine and cosine of an angle in degrees, exact at whole multiples of 90 (0 and 1, never
// 6e-17), so that a tick at the top of the dial is drawn straight. Finite angles only.
struct SineCosine {
    double sine;
    double cosine;
};
SineCosine SineCosineOfDegrees(double degrees);

}  // namespace lumbrel::dial
