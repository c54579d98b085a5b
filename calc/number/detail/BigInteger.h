#pragma once
// Unsigned integers of a fixed greatest size, for the exact ways of the number conversions:
// schoolbook arithmetic on 32-bit limbs, on the stack, never allocating. Slow next to the 64-
// and 128-bit paths, but short enough to check by eye. Private to calc/ and its tests.
//
// Each user sizes its numbers from the largest inputs it can be given, with the bounds below,
// so that no result it builds can pass the capacity. Should one pass it all the same, the
// number wraps as unsigned arithmetic does, modulo 2^kMaxBits, writes nothing outside its
// limbs, and says so from then on (Overflowed): a wrong result, not a corrupted stack.

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lumbrel::detail {

// Upper bounds on sizes, from log2(10) < 3.322, log2(5) < 2.322 and log10(2) < 0.30103, rounded
// up: what a capacity is derived from.
// The bits of a number of `digits` decimal digits.
constexpr int BitsOfDecimalDigits(int digits) {
    return (digits * 3322 + 999) / 1000;
}
// The bits that a multiplication by 5^power can add.
constexpr int BitsAddedByPowerOfFive(int power) {
    return (power * 2322 + 999) / 1000;
}
// The decimal digits of a number of `bits` bits.
constexpr int DecimalDigitsOfBits(int bits) {
    return (bits * 30103 + 99999) / 100000;
}
constexpr int LimbsOfBits(int bits) {
    return (bits + 31) / 32;
}

template <int kMaxLimbs>
class BigInteger {
    static_assert(kMaxLimbs >= 2, "the 64-bit start takes two limbs");

public:
    static constexpr int kMaxBits = 32 * kMaxLimbs;

    explicit BigInteger(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : 1;
    }
    // Only the limbs in use: the rest are never read, and copying them all would cost the
    // exact reader more than its arithmetic does.
    BigInteger(const BigInteger& other) : size_(other.size_), overflowed_(other.overflowed_) {
        std::copy_n(other.limbs_, other.size_, limbs_);
    }
    BigInteger& operator=(const BigInteger& other) {
        size_ = other.size_;
        overflowed_ = other.overflowed_;
        std::copy_n(other.limbs_, other.size_, limbs_);
        return *this;
    }

    // number x factor + addend.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            if (size_ < kMaxLimbs) {
                limbs_[size_++] = static_cast<std::uint32_t>(carry);
            } else {
                overflowed_ = true;
            }
        }
        // A factor of zero, or a carry dropped, leaves zero limbs on top.
        Trim();
    }

    void MultiplyByPowerOfFive(int power) {
        constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;  // the largest that fits 32 bits
        for (; power >= 13; power -= 13) MultiplyAdd(kFiveToThe13, 0);
        std::uint32_t rest = 1;
        for (; power > 0; --power) rest *= 5;
        MultiplyAdd(rest, 0);
    }

    // number x 2^bits for bits >= 0: whole limbs moved, then the rest as a multiplication.
    void ShiftLeft(int bits) {
        if (IsZero()) return;
        const int limbShift = bits / 32;
        if (limbShift > 0) {
            const int kept = std::min(size_, std::max(kMaxLimbs - limbShift, 0));
            if (kept < size_) overflowed_ = true;
            std::copy_backward(limbs_, limbs_ + kept,
                               limbs_ + kept + std::min(limbShift, kMaxLimbs));
            std::fill_n(limbs_, std::min(limbShift, kMaxLimbs), 0u);
            size_ = std::min(kept + limbShift, kMaxLimbs);
            Trim();
        }
        if (bits % 32 != 0) MultiplyAdd(std::uint32_t{1} << (bits % 32), 0);
    }

    // Divides in place by a nonzero divisor and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    bool IsZero() const { return size_ == 1 && limbs_[0] == 0; }
    int BitWidth() const { return 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]); }
    // Whether some result did not fit: the value is then the true one modulo 2^kMaxBits.
    bool Overflowed() const { return overflowed_; }

    friend int Compare(const BigInteger& a, const BigInteger& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    // The top limb in use is nonzero unless the number is zero: Compare and IsZero rely on it.
    void Trim() {
        while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
    }

    // Least significant first; those from size_ on are unused and left as they are.
    std::uint32_t limbs_[kMaxLimbs];
    int size_;
    bool overflowed_ = false;
};

}  // namespace lumbrel::detail
