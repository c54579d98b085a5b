// The leading digits of the exact expansion, three ways. First one product of the significand
// with a 128-bit power of ten, which decides the digits of every double but a few in 2^64 whose
// scaled value lies within a hair below an integer, and the smallest (below about 1e-290) that
// the table does not reach. Then 128-bit integers, for every double whose integer part fits 128
// bits and whose fraction has at most 124 bits: every double from about 2e-22 to 3e38 (and those
// of short significands further down). The rest goes to the big integer.

#include <bit>
#include <cstdint>

#include "number/detail/DecimalDigits.h"
#include "number/detail/PowersOfTen128.h"

namespace lumbrel::detail {
namespace {

using Uint128 = unsigned __int128;

constexpr int kMaxFractionBits = 124;  // keeps fraction x 10 below 2^128
constexpr std::uint64_t kTenToThe19 = 10'000'000'000'000'000'000u;

// Collects the significant digits as they come, most significant first.
class DigitSink {
public:
    // Leading zeros move the decimal point instead of being stored.
    void Take(char digit) {
        if (count_ == 0 && digit == '0') {
            --exponent_;
        } else if (count_ < kLeadingDigitCount) {
            digits_[count_++] = digit;
        }
    }
    // Exactly `width` digits of `number`, leading zeros included.
    void TakeFixedWidth(std::uint64_t number, int width) {
        char text[20];
        for (int i = width - 1; i >= 0; --i, number /= 10) {
            text[i] = static_cast<char>('0' + number % 10);
        }
        for (int i = 0; i < width; ++i) Take(text[i]);
    }
    void TakeInteger(std::uint64_t number) {
        int width = 1;
        while (width < 20 && number >= kPowersOfTen[width]) ++width;
        TakeFixedWidth(number, width);
        exponent_ += width;
    }
    bool Full() const { return count_ == kLeadingDigitCount; }
    // Integer digits were counted into the exponent by TakeInteger; this is for the caller
    // that writes an integer in several pieces.
    void AddToExponent(int places) { exponent_ += places; }

    LeadingDigits Result() const {
        LeadingDigits result;
        result.digits.fill('0');
        for (int i = 0; i < count_; ++i) result.digits[i] = digits_[i];
        result.exponent = exponent_;
        return result;
    }

private:
    char digits_[kLeadingDigitCount];
    int count_ = 0;
    int exponent_ = 0;
};

void TakeInteger128(Uint128 number, DigitSink& sink) {
    if (number >> 64 == 0) {
        sink.TakeInteger(static_cast<std::uint64_t>(number));
        return;
    }
    // At most 39 digits: one or two 19-digit pieces below a head of at most 19 digits.
    std::uint64_t pieces[2];
    int pieceCount = 0;
    while (number >> 64 != 0) {
        pieces[pieceCount++] = static_cast<std::uint64_t>(number % kTenToThe19);
        number /= kTenToThe19;
    }
    sink.TakeInteger(static_cast<std::uint64_t>(number));
    while (pieceCount > 0) {
        sink.TakeFixedWidth(pieces[--pieceCount], 19);
        sink.AddToExponent(19);
    }
}

// The fraction f / 2^bits, a whole group of digits per multiplication: 10^k x f must stay
// below 2^128, so k is the largest with 10^k <= 2^(128 - bits). 1233 / 4096 is just below
// log10(2), so k is never too large.
void TakeFraction(Uint128 fraction, int bits, DigitSink& sink) {
    int groupDigits = ((128 - bits) * 1233) >> 12;
    if (groupDigits > 19) groupDigits = 19;
    const std::uint64_t groupScale = kPowersOfTen[groupDigits];
    const Uint128 mask = (Uint128{1} << bits) - 1;
    while (fraction != 0 && !sink.Full()) {
        fraction *= groupScale;
        sink.TakeFixedWidth(static_cast<std::uint64_t>(fraction >> bits), groupDigits);
        fraction &= mask;
    }
}

LeadingDigits ExactLeadingDigitsBy128BitIntegers(double value) {
    const BinaryParts parts = SplitDouble(value);
    const int significandBits = std::bit_width(parts.significand);
    DigitSink sink;
    if (parts.exponent >= 0) {
        if (significandBits + parts.exponent > 128) return ExactLeadingDigitsByBigInteger(value);
        TakeInteger128(Uint128{parts.significand} << parts.exponent, sink);
        return sink.Result();
    }
    const int fractionBits = -parts.exponent;
    if (fractionBits > kMaxFractionBits) return ExactLeadingDigitsByBigInteger(value);
    if (fractionBits < significandBits) {
        sink.TakeInteger(parts.significand >> fractionBits);
    }
    const Uint128 fraction = parts.significand & ((Uint128{1} << fractionBits) - 1);
    TakeFraction(fraction, fractionBits, sink);
    return sink.Result();
}

// floor(x log10(2)) and floor(q log2(10)), exact for |x| <= 2620 and for every q in the table.
int FloorLog10OfPowerOfTwo(int x) {
    return (x * 315653) >> 20;
}
int FloorLog2OfPowerOfTen(int q) {
    return (217706 * q) >> 16;
}

constexpr std::uint64_t kTenToThe17 = kPowersOfTen[17];
constexpr std::uint64_t kTenToThe18 = kPowersOfTen[18];

// The value is m x 2^e with m in [2^63, 2^64), so 10^(E - 1) <= 2^(e + 63) <= value < 2 x 10^E
// for the E below, and value x 10^(18 - E) lies in [10^17, 2 x 10^18): its integer part is the
// first 18 digits, or 19 of which the last is dropped. With the table's 10^q = P x 2^(b - 127),
// that integer part is the top bits of the 192-bit product m x P. The table's P is short of the
// true one by under one unit, so the product is short by under m < 2^64, under one unit of its
// middle word: the integer part is right unless every fraction bit above the low word is one.
bool TryLeadingIntegerByProduct(double value, LeadingInteger& out) {
    const auto [significand, binaryExponent] = SplitBits(BitCast<std::uint64_t>(value) & ~kSignBit);
    const int zeros = std::countl_zero(significand);
    const std::uint64_t m = significand << zeros;
    const int e = binaryExponent - zeros;
    int exponent = FloorLog10OfPowerOfTwo(e + 63) + 1;
    const int q = kLeadingDigitCount - exponent;
    if (q < kMinPowerOfTen128 || q > kMaxPowerOfTen128) return false;
    const std::uint64_t* power = kPowersOfTen128[q - kMinPowerOfTen128];
    // The fraction bits in the top word: value x 10^q = m x P / 2^(128 + cut).
    const int cut = -1 - e - FloorLog2OfPowerOfTen(q);
    if (cut < 1 || cut > 63) return false;
    const Uint128 high = Uint128{m} * power[0];
    const Uint128 low = Uint128{m} * power[1];
    const Uint128 middle = (high & ~std::uint64_t{0}) + (low >> 64);
    const std::uint64_t top =
        static_cast<std::uint64_t>(high >> 64) + static_cast<std::uint64_t>(middle >> 64);
    const std::uint64_t fractionMask = (std::uint64_t{1} << cut) - 1;
    if ((top & fractionMask) == fractionMask &&
        static_cast<std::uint64_t>(middle) == ~std::uint64_t{0}) {
        return false;
    }
    std::uint64_t integer = top >> cut;
    if (integer >= kTenToThe18) {
        integer /= 10;
        ++exponent;
    }
    if (integer < kTenToThe17) return false;
    out = {integer, exponent};
    return true;
}

LeadingInteger ToInteger(const LeadingDigits& digits) {
    std::uint64_t integer = 0;
    for (const char digit : digits.digits)
        integer = integer * 10 + static_cast<unsigned>(digit - '0');
    return {integer, digits.exponent};
}

}  // namespace

LeadingInteger ExactLeadingInteger(double value) {
    LeadingInteger result;
    if (TryLeadingIntegerByProduct(value, result)) return result;
    return ToInteger(ExactLeadingDigitsBy128BitIntegers(value));
}

LeadingDigits ExactLeadingDigits(double value) {
    LeadingInteger integer = ExactLeadingInteger(value);
    LeadingDigits result;
    for (int i = kLeadingDigitCount - 1; i >= 0; --i, integer.digits /= 10) {
        result.digits[i] = static_cast<char>('0' + integer.digits % 10);
    }
    result.exponent = integer.exponent;
    return result;
}

}  // namespace lumbrel::detail
