#pragma once
// The fields of a double's 64 bits, for the code that reads or builds doubles bit by bit rather
// than through the processor's arithmetic (whose NaNs and roundings differ between machines).

#include <cstdint>

namespace lumbrel {

// The stored fraction; the significand has one bit more, implicit except in subnormals.
inline constexpr int kFractionWidth = 52;
inline constexpr int kSignificandWidth = kFractionWidth + 1;
inline constexpr int kExponentBias = 1023;
// All ones: infinity and the NaNs.
inline constexpr int kMaxBiasedExponent = 0x7FF;

inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kExponentBits = std::uint64_t{kMaxBiasedExponent} << kFractionWidth;
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionWidth) - 1;
inline constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionWidth;
// A NaN with this bit clear signals; set, it is quiet.
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << (kFractionWidth - 1);
// Positive infinity, and the first bit pattern past the largest double: positive finite
// doubles are exactly the patterns below it, in the order of their values.
inline constexpr std::uint64_t kInfinityBits = kExponentBits;
// Sign and quiet bit set, no payload: what every invalid operation gives.
inline constexpr std::uint64_t kDefaultNanBits = kSignBit | kExponentBits | kQuietBit;

// A finite double is significand x 2^exponent with an integer significand below
// 2^kSignificandWidth and an exponent in [kMinBinaryExponent, kMaxBinaryExponent].
inline constexpr int kMinBinaryExponent = 1 - kExponentBias - kFractionWidth;  // -1074
inline constexpr int kMaxBinaryExponent =
    kMaxBiasedExponent - 1 - kExponentBias - kFractionWidth;  // 971

struct IntegerSignificand {
    std::uint64_t significand;
    int exponent;
};

// A finite double's magnitude as above, the hidden bit made explicit; subnormals (and zero)
// share the smallest normal exponent.
inline IntegerSignificand SplitBits(std::uint64_t bits) {
    const int biased = static_cast<int>((bits >> kFractionWidth) & kMaxBiasedExponent);
    std::uint64_t significand = bits & kFractionMask;
    if (biased == 0) return {significand, kMinBinaryExponent};
    return {significand | kHiddenBit, biased - 1 + kMinBinaryExponent};
}

}  // namespace lumbrel
