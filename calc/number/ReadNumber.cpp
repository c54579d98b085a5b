// The reader behind every input field. It takes what the user typed and never complains:
// the longest leading number counts and the rest is ignored.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "number/NumberText.h"
#include "number/detail/BitCast.h"
#include "number/detail/NearestDouble.h"

namespace lumbrel {
namespace {

// Correct rounding needs at most 768 significant digits (the longest midpoint between two
// doubles); a digit past those only matters by being nonzero, so it is kept as one sticky "1".
constexpr int kMaxKeptDigits = 800;
static_assert(kMaxKeptDigits + 1 <= detail::kMaxReadDigits, "the sticky digit must fit too");
// Past this an exponent is infinity or zero whatever the mantissa (at most a field's length of
// digits); the cap keeps the sum away from overflow.
constexpr std::int64_t kMaxExponent = 100'000'000;

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The mantissa's significant digits, the first nonzero one first.
struct Mantissa {
    char digits[kMaxKeptDigits + 1];
    int count = 0;
    // The value is digits x 10^scale.
    std::int64_t scale = 0;
};

void ReadMantissa(const char* p, const char* end, Mantissa& m) {
    bool afterPoint = false;
    bool droppedNonzero = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c)) break;
        if (m.count == 0 && c == '0') {
            if (afterPoint) --m.scale;
        } else if (m.count < kMaxKeptDigits) {
            m.digits[m.count++] = c;
            if (afterPoint) --m.scale;
        } else {
            droppedNonzero |= c != '0';
            if (!afterPoint) ++m.scale;
        }
    }
    if (droppedNonzero) {
        m.digits[m.count++] = '1';
        --m.scale;
    }
}

// An exponent letter counts only with at least one digit after it (and its sign).
const char* ReadExponent(const char* p, const char* end, std::int64_t& exponent) {
    if (p == end || (*p != 'e' && *p != 'E' && *p != 'd' && *p != 'D')) return p;
    const char* q = p + 1;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) negative = *q++ == '-';
    if (q == end || !IsDigit(*q)) return p;
    std::int64_t magnitude = 0;
    for (; q < end && IsDigit(*q); ++q) {
        if (magnitude < kMaxExponent) magnitude = magnitude * 10 + (*q - '0');
    }
    exponent = negative ? -magnitude : magnitude;
    return q;
}

// Eight characters as one word, the first in the low byte, whatever the machine's byte order.
std::uint64_t LoadEight(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i, word >>= 8) swapped = swapped << 8 | (word & 0xFF);
        word = swapped;
    }
    return word;
}

constexpr std::uint64_t kEachByte = 0x0101'0101'0101'0101u;
constexpr std::uint64_t kEightZeros = '0' * kEachByte;

// Every byte in "0" to "9": its high half is 3, and so is the high half of it plus 6, which a
// digit does not carry out of its low half.
bool AreEightDigits(std::uint64_t word) {
    constexpr std::uint64_t kHighHalves = 0xF0 * kEachByte;
    return ((word & kHighHalves) | (((word + 6 * kEachByte) & kHighHalves) >> 4)) ==
           0x33 * kEachByte;
}

// The number that eight digits spell, by pairs, then fours, then the eight.
std::uint64_t EightDigitsValue(std::uint64_t word) {
    word -= kEightZeros;
    word = word * 10 + (word >> 8);  // each even byte: the pair of digits from it
    constexpr std::uint64_t kPairs = 0x0000'00FF'0000'00FFu;
    constexpr std::uint64_t kHundredAndMillion = 100 + (std::uint64_t{1'000'000} << 32);
    constexpr std::uint64_t kOneAndTenThousand = 1 + (std::uint64_t{10'000} << 32);
    return (((word & kPairs) * kHundredAndMillion) +
            (((word >> 16) & kPairs) * kOneAndTenThousand)) >>
           32;
}

constexpr int kLeadingDigits = 19;  // as many as 64 bits always hold

// Up to the first 19 significant digits of a mantissa as one integer, and whether a digit not
// zero came after them.
struct LeadingDigitsOfText {
    std::uint64_t w = 0;
    int taken = 0;
    bool nonzeroDropped = false;
};

// Past the 19th significant digit, only whether some digit is not zero.
const char* SkipDroppedDigits(const char* p, const char* end, LeadingDigitsOfText& digits) {
    while (end - p >= 8) {
        const std::uint64_t word = LoadEight(p);
        if (!AreEightDigits(word)) break;
        digits.nonzeroDropped |= word != kEightZeros;
        p += 8;
    }
    for (; p < end && IsDigit(*p); ++p) digits.nonzeroDropped |= *p != '0';
    return p;
}

// Reads the digits from `p` and returns where they end: those up to the 19th significant digit go
// into w, the rest only say whether one of them is not zero. Inlined at both of its uses: a call
// costs as much as reading a short field's digits.
[[gnu::always_inline]] inline const char* ReadDigits(const char* p, const char* end,
                                                     LeadingDigitsOfText& digits) {
    std::uint64_t w = digits.w;
    int taken = digits.taken;
    while (taken <= kLeadingDigits - 8 && end - p >= 8) {
        const std::uint64_t word = LoadEight(p);
        if (!AreEightDigits(word)) break;
        w = w * 100'000'000 + EightDigitsValue(word);
        taken += 8;
        p += 8;
    }
    const char* const start = p;
    const char* const stop = end - p > kLeadingDigits - taken ? p + (kLeadingDigits - taken) : end;
    for (; p < stop && IsDigit(*p); ++p) w = w * 10 + static_cast<unsigned>(*p - '0');
    digits.w = w;
    digits.taken = taken + static_cast<int>(p - start);
    return p < end && IsDigit(*p) ? SkipDroppedDigits(p, end, digits) : p;
}

const char* SkipZeros(const char* p, const char* end) {
    while (p < end && *p == '0') ++p;
    return p;
}

}  // namespace

bool IsBlankText(std::string_view text) {
    return text.empty();
}

namespace {

// A text as the number rules read it: its value, and whether its mantissa holds a nonzero
// digit (the value of one that does is zero or infinite only when the double's range was
// passed).
struct Reading {
    double value;
    bool nonzeroMantissa;
    std::size_t length;  // the characters the number takes, white space before it included
};

Reading Read(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && IsWhiteSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    // One pass for the first 19 significant digits, with no copy of the mantissa: enough for
    // nearly every text.
    const char* const mantissa = p;
    const char* const first = SkipZeros(p, end);
    LeadingDigitsOfText digits;
    p = ReadDigits(first, end, digits);
    // The value lies in [10^(decimalMagnitude-1), 10^decimalMagnitude).
    std::int64_t decimalMagnitude = p - first;
    bool sawDigit = p != mantissa;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        if (digits.taken == 0) {
            p = SkipZeros(p, end);
            decimalMagnitude = fraction - p;
        }
        p = ReadDigits(p, end, digits);
        sawDigit |= p != fraction;
    }
    if (!sawDigit) return {0.0, false, 0};
    std::int64_t exponent = 0;
    const auto length = static_cast<std::size_t>(ReadExponent(p, end, exponent) - text.data());
    if (digits.taken == 0) return {negative ? -0.0 : 0.0, false, length};
    const std::int64_t q = decimalMagnitude - digits.taken + exponent;
    double quotient;
    if (detail::TryExactQuotient(digits.w, digits.taken, q, digits.nonzeroDropped, quotient)) {
        return {negative ? -quotient : quotient, true, length};
    }
    std::uint64_t bits;
    if (detail::NearestDoubleOfLeadingDigits(digits.w, digits.taken, q, digits.nonzeroDropped,
                                             bits)) {
        const double magnitude = BitCast<double>(bits);
        return {negative ? -magnitude : magnitude, true, length};
    }

    // The rest, a tie or a value too close to one, by the exact way from every digit.
    Mantissa kept;
    ReadMantissa(mantissa, end, kept);
    const double magnitude =
        detail::NearestDouble(std::string_view(kept.digits, kept.count), kept.scale + exponent);
    return {negative ? -magnitude : magnitude, true, length};
}

}  // namespace

double ReadNumber(std::string_view text) {
    return Read(text).value;
}

LeadingNumber ReadLeadingNumber(std::string_view text) {
    const Reading reading = Read(text);
    return {reading.value, reading.length};
}

double DecimalValue(std::int64_t digits, int exponent) {
    // Most marks are a few digits times a power of ten that a double holds exactly: one
    // multiplication or division of exact values rounds once, to the nearest.
    if (digits >= 0 && static_cast<std::uint64_t>(digits) <= std::uint64_t{1}
                                                                 << kSignificandWidth) {
        int taken = 0;
        for (std::uint64_t rest = static_cast<std::uint64_t>(digits); rest != 0; rest /= 10)
            ++taken;
        double value = 0.0;
        if (detail::TryExactQuotient(static_cast<std::uint64_t>(digits), taken, exponent, false,
                                     value))
            return value;
    }
    return ReadNumber(std::to_string(digits) + "e" + std::to_string(exponent));
}

bool ReadsPastDouble(std::string_view text) {
    const Reading reading = Read(text);
    if (!reading.nonzeroMantissa) return false;
    const double magnitude = reading.value < 0.0 ? -reading.value : reading.value;
    return magnitude == 0.0 || magnitude > 1.7976931348623157e308;
}

}  // namespace lumbrel
