// The fast ways to the nearest double. Nearly every field text is short enough for one exact
// floating-point operation; nearly all the rest are decided by one or two 64 x 64-bit products
// with a 128-bit approximation of the power of ten (the method of Eisel and Lemire). What those
// cannot decide, a tie or a value too close to one, goes to the big integer.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "number/detail/BitCast.h"
#include "number/detail/DoubleBits.h"
#include "number/detail/NearestDouble.h"
#include "number/detail/PowersOfTen128.h"

namespace lumbrel::detail {
namespace {

using Uint128 = unsigned __int128;

std::uint64_t ParseInteger(std::string_view digits) {
    std::uint64_t integer = 0;
    for (const char c : digits) integer = integer * 10 + static_cast<unsigned>(c - '0');
    return integer;
}

struct Attempt {
    std::uint64_t bits;  // the answer when decided, else a start within a unit or two of it
    bool decided;
};

// w x 10^q for w != 0 and q within the table. The product's top bits are the value's: the
// table's power is short of the true one by under one unit of its low word, so the 128-bit
// product is short by under w units, and the second product (with the low word) by under two.
// The answer is decided unless that shortfall could carry into the 54 bits kept (53 and the
// rounding bit), or the bits below those are all zero, which could be an exact tie.
// Inlined at both of its uses, which are on the reader's quick path.
[[gnu::always_inline]] inline Attempt EiselLemire(std::uint64_t w, int q) {
    const int leadingZeros = std::countl_zero(w);
    w <<= leadingZeros;
    const std::uint64_t* power = kPowersOfTen128[q - kMinPowerOfTen128];
    const Uint128 first = Uint128{w} * power[0];
    auto high = static_cast<std::uint64_t>(first >> 64);
    auto low = static_cast<std::uint64_t>(first);
    bool decided = true;
    if ((high & 0x1FF) == 0x1FF && low + w < w) {
        const Uint128 second = Uint128{w} * power[1];
        const auto secondHigh = static_cast<std::uint64_t>(second >> 64);
        const auto secondLow = static_cast<std::uint64_t>(second);
        low += secondHigh;
        if (low < secondHigh) ++high;
        if ((high & 0x1FF) == 0x1FF && low == ~std::uint64_t{0} && secondLow + w < w) {
            decided = false;
        }
    }
    const int upperBit = static_cast<int>(high >> 63);
    std::uint64_t significand = high >> (upperBit + 9);
    // 217706 / 65536 is log2(10) closely enough for every q in the table.
    int biasedExponent = ((217706 * q) >> 16) + 63 + upperBit - leadingZeros + kExponentBias;
    if (biasedExponent <= 0) {
        // A subnormal rounds at a coarser bit than the 53rd: only a start for the big integer.
        const int shift = 2 - biasedExponent;
        return {shift < 64 ? significand >> shift : 0, false};
    }
    if (low == 0 && (high & 0x1FF) == 0 && (significand & 3) == 1) decided = false;
    significand += significand & 1;
    significand >>= 1;
    if (significand >> kSignificandWidth != 0) {
        significand >>= 1;
        ++biasedExponent;
    }
    if (biasedExponent >= kMaxBiasedExponent) return {kInfinityBits, decided};
    return {static_cast<std::uint64_t>(biasedExponent) << kFractionWidth |
                (significand & kFractionMask),
            decided};
}

}  // namespace

bool NearestDoubleOfLeadingDigits(std::uint64_t w, int taken, std::int64_t q, bool truncated,
                                  std::uint64_t& bits) {
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const std::int64_t magnitude = q + taken;
    if (magnitude > kMaxReadMagnitude || q > kMaxPowerOfTen128) {
        bits = kInfinityBits;
        return true;
    }
    if (magnitude < kMinReadMagnitude || q < kMinPowerOfTen128) {
        bits = 0;
        return true;
    }
    double exact;
    if (TryExactQuotient(w, taken, q, truncated, exact)) {
        bits = BitCast<std::uint64_t>(exact);
        return true;
    }
    // Any nonzero digit after the first 19 puts the value strictly between w and w + 1 (times the
    // power): when both ends round to the same double, so does every value between them.
    const Attempt below = EiselLemire(w, static_cast<int>(q));
    bits = below.bits;
    if (!below.decided) return false;
    if (!truncated) return true;
    const Attempt above = EiselLemire(w + 1, static_cast<int>(q));
    return above.decided && above.bits == below.bits;
}

double NearestDouble(std::string_view digits, std::int64_t power) {
    // The first 19 digits fit 64 bits.
    const std::size_t taken = std::min<std::size_t>(digits.size(), 19);
    const std::uint64_t w = ParseInteger(digits.substr(0, taken));
    const bool truncated = digits.find_first_not_of('0', taken) != std::string_view::npos;
    const std::int64_t q = power + static_cast<std::int64_t>(digits.size() - taken);
    std::uint64_t bits;
    if (NearestDoubleOfLeadingDigits(w, static_cast<int>(taken), q, truncated, bits)) {
        return BitCast<double>(bits);
    }
    return NearestDoubleByBigInteger(digits, power, bits);
}

}  // namespace lumbrel::detail
