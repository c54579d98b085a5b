// The leading digits of the exact expansion with 128-bit integers, for every double whose
// integer part fits 128 bits and whose fraction has at most 124 bits: every double from about
// 2e-22 to 3e38 (and those of short significands further down), which covers what the panels
// show. The rest goes to the big integer.

#include <bit>
#include <cstdint>

#include "DecimalDigits.h"

namespace lumbrel::detail {
namespace {

using Uint128 = unsigned __int128;

constexpr int kMaxFractionBits = 124;  // keeps fraction x 10 below 2^128
constexpr std::uint64_t kTenToThe19 = 10'000'000'000'000'000'000u;

constexpr std::uint64_t kPowersOfTen[20] = {1,
                                            10,
                                            100,
                                            1'000,
                                            10'000,
                                            100'000,
                                            1'000'000,
                                            10'000'000,
                                            100'000'000,
                                            1'000'000'000,
                                            10'000'000'000,
                                            100'000'000'000,
                                            1'000'000'000'000,
                                            10'000'000'000'000,
                                            100'000'000'000'000,
                                            1'000'000'000'000'000,
                                            10'000'000'000'000'000,
                                            100'000'000'000'000'000,
                                            1'000'000'000'000'000'000,
                                            kTenToThe19};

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

}  // namespace

LeadingDigits ExactLeadingDigits(double value) {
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

}  // namespace lumbrel::detail
