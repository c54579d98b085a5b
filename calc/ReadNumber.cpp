// The reader behind every input field. It takes what the user typed and never complains:
// the longest leading number counts and the rest is ignored.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "NumberText.h"

namespace lumbrel {
namespace {

// Correct rounding needs at most 768 significant digits (the longest midpoint between two
// doubles); a digit past those only matters by being nonzero, so it is kept as one sticky "1".
constexpr int kMaxKeptDigits = 800;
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
    bool sawDigit = false;
    // The value is digits x 10^scale.
    std::int64_t scale = 0;
};

const char* ReadMantissa(const char* p, const char* end, Mantissa& m) {
    bool afterPoint = false;
    bool droppedNonzero = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c)) break;
        m.sawDigit = true;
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
    return p;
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

// Exact integers up to 2^53 and exact powers of ten up to 10^22: one rounding, so correctly
// rounded, for the short texts that fields nearly always hold.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kMaxExactInteger = std::uint64_t{1} << 53;

bool TryExactQuotient(const Mantissa& m, std::int64_t power, double& value) {
    if (m.count > 16 || power < -22 || power > 22) return false;
    std::uint64_t integer = 0;
    for (int i = 0; i < m.count; ++i) {
        integer = integer * 10 + static_cast<unsigned>(m.digits[i] - '0');
    }
    if (integer > kMaxExactInteger) return false;
    const double exact = static_cast<double>(integer);
    value = power < 0 ? exact / kExactPowersOfTen[-power] : exact * kExactPowersOfTen[power];
    return true;
}

double ToMagnitude(const Mantissa& m, std::int64_t exponent) {
    const std::int64_t power = m.scale + exponent;
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const std::int64_t magnitude = power + m.count;
    if (magnitude > 310) return std::numeric_limits<double>::infinity();
    if (magnitude < -324) return 0.0;  // below half the smallest subnormal, 4.9e-324
    double value;
    if (TryExactQuotient(m, power, value)) return value;

    char text[kMaxKeptDigits + 1 + 24];
    char* end = std::copy(m.digits, m.digits + m.count, text);
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, power).ptr;
    const auto result = std::from_chars(text, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

bool IsBlankText(std::string_view text) {
    return text.empty();
}

double ReadNumber(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && IsWhiteSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    Mantissa mantissa;
    p = ReadMantissa(p, end, mantissa);
    if (!mantissa.sawDigit) return 0.0;
    std::int64_t exponent = 0;
    ReadExponent(p, end, exponent);

    const double magnitude = mantissa.count == 0 ? 0.0 : ToMagnitude(mantissa, exponent);
    return negative ? -magnitude : magnitude;
}

}  // namespace lumbrel
