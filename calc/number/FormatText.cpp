// The writer behind every result field. The texts it makes are the system's own (three-digit
// exponents, 17 significant digits, 1.#INF00), so nothing here may go through the C library's
// printf: its digits, its rounding and its exponents all differ.

#include <algorithm>
#include <cstdint>

#include "number/NumberText.h"
#include "number/detail/BitCast.h"
#include "number/detail/DecimalDigits.h"
#include "number/detail/DoubleBits.h"

namespace lumbrel {
namespace {

constexpr int kSignificantDigits = 17;
// A precision past the field limit already gives a text that is cut to that limit, and every
// larger precision gives the same cut text: clamping changes no result and bounds the work.
constexpr int kMaxPrecision = 300;
constexpr int kDefaultPrecision = 6;
// The integer part of the largest double (309 digits, 310 after a carry), a sign, a point and
// the fraction.
constexpr int kMaxShown = 310 + kMaxPrecision;
constexpr int kMaxConversionText = kMaxShown + 8;
constexpr int kMaxWidth = 10'000;

// ---------------------------------------------------------------------------------------------
// Step 2 (step 1, the sign, is taken in WriteDouble): the digit string D and the exponent E, so
// that the value is 0.D x 10^E. A finite value's D is its 17 digits as one integer (zero's is 0
// with E taken as 1: the same texts as E = 0 in the f layout, and the exponent part of the e
// layout comes out as +000). For values that are not finite D is one of the fixed strings and
// E is 1.

using detail::kPowersOfTen;

struct SeventeenDigits {
    std::uint64_t digits;  // below 10^17, leading zeros counting as digits of D
    int exponent;
};

// The 18th exact digit decides, on its own: 5 and up rounds up, whatever follows it.
SeventeenDigits SeventeenDigitsOf(std::uint64_t magnitude) {
    if (magnitude == 0) return {0, 1};
    const detail::LeadingInteger exact = detail::ExactLeadingInteger(BitCast<double>(magnitude));
    SeventeenDigits rounded{exact.digits / 10 + (exact.digits % 10 >= 5 ? 1 : 0), exact.exponent};
    if (rounded.digits == kPowersOfTen[kSignificantDigits]) {
        rounded.digits = kPowersOfTen[kSignificantDigits - 1];
        ++rounded.exponent;
    }
    return rounded;
}

struct DigitString {
    char text[kSignificantDigits];
    int length;
    int exponent;
};

DigitString FixedDigits(std::uint64_t bits) {
    const char* text = (bits & ~kSignBit) == kExponentBits ? "1#INF"
                       : bits == kDefaultNanBits           ? "1#IND"
                       : (bits & kQuietBit) != 0           ? "1#QNAN"
                                                           : "1#SNAN";
    DigitString digits{{}, 0, 1};
    for (; text[digits.length] != '\0'; ++digits.length) {
        digits.text[digits.length] = text[digits.length];
    }
    return digits;
}

// ---------------------------------------------------------------------------------------------
// Steps 3 and 4: the shown characters of D, rounded. The fixed strings go through the same
// steps as digits: any letter is above "5", so it rounds the character before it up by one
// code (N becomes O), and only a "9" carries.

struct ShownCharacters {
    // text[0] is the implicit "0" in front; a carry out of the first shown character turns it
    // into "1", which then leads.
    char text[kMaxShown + 2];
    int first;
    int count;
    int exponent;

    const char* Begin() const { return text + first; }
};

void RoundUpLastShown(ShownCharacters& shown) {
    int i = shown.count;
    while (i > 0 && shown.text[i] == '9') shown.text[i--] = '0';
    if (i > 0) {
        ++shown.text[i];
        return;
    }
    shown.text[0] = '1';
    shown.first = 0;
    ++shown.count;
    ++shown.exponent;
}

ShownCharacters ShowCharacters(const DigitString& digits, int count) {
    ShownCharacters shown;
    shown.text[0] = '0';
    shown.first = 1;
    shown.count = std::max(count, 0);
    shown.exponent = digits.exponent;
    for (int i = 0; i < shown.count; ++i) {
        shown.text[1 + i] = i < digits.length ? digits.text[i] : '0';
    }
    // Nothing rounds when even the first digit lies past the precision.
    if (count >= 0 && count < digits.length && digits.text[count] >= '5') RoundUpLastShown(shown);
    return shown;
}

// Exactly `count` digits of `number`, leading zeros included, two at a time.
void WriteDigits(std::uint64_t number, int count, char* out) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    int i = count;
    for (; i >= 2; i -= 2, number /= 100) {
        const auto pair = static_cast<std::size_t>(number % 100) * 2;
        out[i - 2] = kPairs[pair];
        out[i - 1] = kPairs[pair + 1];
    }
    if (i == 1) out[0] = static_cast<char>('0' + number % 10);
}

// The same steps on D as an integer: rounding the shown digits is adding half a unit of the last
// one and cutting, and a carry out of the first is the integer reaching 10^count.
ShownCharacters ShowDigits(const SeventeenDigits& digits, int count) {
    ShownCharacters shown;
    shown.text[0] = '0';
    shown.first = 1;
    shown.count = std::max(count, 0);
    shown.exponent = digits.exponent;
    if (count >= kSignificantDigits) {
        WriteDigits(digits.digits, kSignificantDigits, shown.text + 1);
        std::fill_n(shown.text + 1 + kSignificantDigits, count - kSignificantDigits, '0');
    } else if (count >= 0) {
        const std::uint64_t unit = kPowersOfTen[kSignificantDigits - count];
        const std::uint64_t rounded = (digits.digits + unit / 2) / unit;
        if (rounded == kPowersOfTen[count]) {
            shown.text[0] = '1';
            shown.first = 0;
            ++shown.count;
            ++shown.exponent;
            std::fill_n(shown.text + 1, count, '0');
        } else {
            WriteDigits(rounded, count, shown.text + 1);
        }
    }
    return shown;
}

ShownCharacters ShowValue(std::uint64_t bits, char conversion, int precision) {
    const std::uint64_t magnitude = bits & ~kSignBit;
    if ((magnitude & kExponentBits) == kExponentBits) {
        const DigitString digits = FixedDigits(bits);
        return ShowCharacters(digits,
                              conversion == 'e' ? precision + 1 : precision + digits.exponent);
    }
    const SeventeenDigits digits = SeventeenDigitsOf(magnitude);
    return ShowDigits(digits, conversion == 'e' ? precision + 1 : precision + digits.exponent);
}

// ---------------------------------------------------------------------------------------------
// Steps 5 and 6: the layouts of e and f.

class ConversionText {
public:
    void Put(char c) { text_[length_++] = c; }
    void Put(const char* text, int count) {
        std::copy_n(text, count, text_ + length_);
        length_ += count;
    }
    void PutZeros(int count) {
        std::fill_n(text_ + length_, count, '0');
        length_ += count;
    }
    const char* Data() const { return text_; }
    int Length() const { return length_; }

private:
    char text_[kMaxConversionText];
    int length_ = 0;
};

void LayOutE(const ShownCharacters& shown, int precision, ConversionText& out) {
    const char* characters = shown.Begin();
    out.Put(characters[0]);
    if (precision > 0) {
        out.Put('.');
        out.Put(characters + 1, precision);
    }
    const int exponent = shown.exponent - 1;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    out.Put('e');
    out.Put(exponent < 0 ? '-' : '+');
    out.Put(static_cast<char>('0' + magnitude / 100));
    out.Put(static_cast<char>('0' + magnitude / 10 % 10));
    out.Put(static_cast<char>('0' + magnitude % 10));
}

void LayOutF(const ShownCharacters& shown, int precision, ConversionText& out) {
    const int exponent = shown.exponent;
    if (exponent > 0) {
        out.Put(shown.Begin(), exponent);
    } else {
        out.Put('0');
    }
    if (precision == 0) return;
    out.Put('.');
    if (exponent < 0) {
        out.PutZeros(std::min(-exponent, precision));
        out.Put(shown.Begin(), shown.count);
    } else {
        out.Put(shown.Begin() + exponent, precision);
    }
}

// ---------------------------------------------------------------------------------------------
// Step 7 and the field limit: the whole text, with the padding in front of each conversion.

// Keeps the first kMaxFieldText characters and counts the rest, so that an overlong text costs
// no memory and is known to be overlong.
class FieldText {
public:
    // Field texts are short: a loop beats a call to the library's copy.
    void Put(const char* text, std::size_t count) {
        const std::size_t kept =
            length_ < kMaxFieldText ? std::min(count, kMaxFieldText - length_) : 0;
        for (std::size_t i = 0; i < kept; ++i) text_[length_ + i] = text[i];
        length_ += count;
    }
    void PutPadded(const char* text, int count, int width) {
        // Padding beyond the field limit would be cut anyway.
        if (width > count) {
            const auto padding =
                std::min(static_cast<std::size_t>(width - count), kMaxFieldText + 1);
            if (length_ < kMaxFieldText) {
                std::fill_n(text_ + length_, std::min(padding, kMaxFieldText - length_), ' ');
            }
            length_ += padding;
        }
        Put(text, static_cast<std::size_t>(count));
    }
    bool Overlong() const { return length_ > kMaxFieldText; }
    std::string ToString() const { return std::string(text_, std::min(length_, kMaxFieldText)); }

private:
    char text_[kMaxFieldText];
    std::size_t length_ = 0;
};

void WriteDouble(double value, char conversion, int width, int precision, FieldText& out) {
    const auto bits = BitCast<std::uint64_t>(value);
    ConversionText text;
    if ((bits & kSignBit) != 0 && (bits & ~kSignBit) != 0) text.Put('-');
    const ShownCharacters shown = ShowValue(bits, conversion, precision);
    if (conversion == 'e') {
        LayOutE(shown, precision, text);
    } else {
        LayOutF(shown, precision, text);
    }
    out.PutPadded(text.Data(), text.Length(), width);
}

void WriteInt(int value, int width, int minimumDigits, FieldText& out) {
    // Through unsigned, so that INT_MIN has a magnitude.
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char reversed[16];
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
    }
    ConversionText text;
    if (value < 0) text.Put('-');
    text.PutZeros(std::max(std::min(minimumDigits, kMaxPrecision) - count, 0));
    while (count > 0) text.Put(reversed[--count]);
    out.PutPadded(text.Data(), text.Length(), width);
}

// ---------------------------------------------------------------------------------------------
// The format string.

struct Directive {
    int width = 0;
    int precision = -1;  // absent
    char conversion = 0;
    std::size_t length = 0;  // characters of the format it takes, "%" included
};

int ReadCount(std::string_view format, std::size_t& i) {
    int count = 0;
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
        count = std::min(count * 10 + (format[i] - '0'), kMaxWidth);
    }
    return count;
}

// "%", a width, "." and a precision, an ignored "l", then d, e or f. Anything else is no
// conversion, and `length` then spans what is copied as it stands: up to and including the
// character that does not fit, so that "%%" stays "%%" and takes no argument.
bool ReadDirective(std::string_view format, std::size_t percent, Directive& directive) {
    std::size_t i = percent + 1;
    directive.width = ReadCount(format, i);
    if (i < format.size() && format[i] == '.') {
        ++i;
        directive.precision = ReadCount(format, i);
    }
    if (i < format.size() && format[i] == 'l') ++i;
    directive.length = std::min(i + 1, format.size()) - percent;
    if (i >= format.size()) return false;
    directive.conversion = format[i];
    return directive.conversion == 'd' || directive.conversion == 'e' ||
           directive.conversion == 'f';
}

void WriteWhole(std::string_view format, std::initializer_list<FormatArg> args, bool fAsE,
                FieldText& out) {
    auto nextArg = args.begin();
    std::size_t i = 0;
    while (i < format.size() && !out.Overlong()) {
        if (format[i] != '%') {
            std::size_t end = i + 1;
            while (end < format.size() && format[end] != '%') ++end;
            out.Put(format.data() + i, end - i);
            i = end;
            continue;
        }
        Directive directive;
        const bool known = ReadDirective(format, i, directive);
        if (!known) {
            out.Put(format.data() + i, directive.length);
            i += directive.length;
            continue;
        }
        i += directive.length;
        if (nextArg == args.end()) continue;
        const FormatArg& arg = *nextArg++;
        if (directive.conversion == 'd') {
            WriteInt(arg.Int(), directive.width, directive.precision < 0 ? 1 : directive.precision,
                     out);
            continue;
        }
        const int precision = directive.precision < 0
                                  ? kDefaultPrecision
                                  : std::min(directive.precision, kMaxPrecision);
        const char conversion = fAsE ? 'e' : directive.conversion;
        WriteDouble(arg.Double(), conversion, directive.width, precision, out);
    }
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    FieldText text;
    WriteWhole(format, args, false, text);
    if (!text.Overlong()) return text.ToString();
    // Only an f conversion of a huge value grows past the field; its e form says the same in
    // a dozen characters. What is still too long after that is cut.
    FieldText shorter;
    WriteWhole(format, args, true, shorter);
    return shorter.ToString();
}

}  // namespace lumbrel
