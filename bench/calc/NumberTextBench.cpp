// How fast the number rules are next to the C library, measured in the same run: FormatText
// beside snprintf on each of the system's formats, ReadNumber beside strtod on field texts,
// with std::to_chars and std::from_chars as the floor. Then both beside that floor on many
// random values: FormatText against std::to_chars writing the same 17 significant digits it
// works from, ReadNumber against std::from_chars on texts of 3 to 40 digits. Ends by printing
// the median ratios and the ratios to the floor.
//
// Each benchmark runs five repetitions and reports their median; pass the usual
// --benchmark_* flags to change the rest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "number/NumberText.h"

namespace {

// Values of the kind the panels write: frequencies, components, reactances, coil lengths and
// steps, wire diameters, pi.
constexpr double kValues[] = {5032921.210448704,
                              3.141592653589793,
                              99.99999999999999,
                              10.000000000000002,
                              314.1592653589793,
                              1591.5494309189535,
                              0.0641,
                              0.0071,
                              4.404,
                              0.05,
                              71.3418,
                              1.2e-5};
constexpr int kInts[] = {14, 22, 34, 44, 0, 1, 8, 11, 24, 2};

struct SystemFormat {
    const char* format;
    bool intFirst;  // an int for "%d" before the double, if any
    bool hasDouble;
    char conversion;  // of the double: 'e' or 'f'
    int precision;
};

constexpr SystemFormat kFormats[] = {
    {"%6.5e", false, true, 'e', 5},
    {"%8.6e", false, true, 'e', 6},
    {"%8.3e", false, true, 'e', 3},
    {"%6.4f", false, true, 'f', 4},
    {"%6f", false, true, 'f', 6},
    {"%6.3f", false, true, 'f', 3},
    {"%6.2f", false, true, 'f', 2},
    {"Turns = %d", true, false, 0, 0},
    {"I=%d\nD = %6.2f", true, true, 'f', 2},
    {"#%d AWG", true, false, 0, 0},
};

// Texts as the fields hold them, and digit strings up to a full field of 255 characters.
const std::vector<std::string>& FieldTexts() {
    static const std::vector<std::string> texts = {
        "10",
        "100",
        "5.032921e+006",
        "  12.5 pF",
        "2.2e-6",
        "1.592e+003",
        "3.14159265358979323846264338327950288",
        "7." + std::string(249, '3') + "e-200",
    };
    return texts;
}

// Random doubles of both signs across the panels' range, about 1e-12 to 1e12, every bit of the
// significand random: no value the compiler or a cache of digits could make easy.
constexpr int kRandomCount = 1024;

const std::vector<double>& RandomValues() {
    static const std::vector<double> values = [] {
        std::mt19937_64 engine(17);
        std::vector<double> made;
        for (int i = 0; i < kRandomCount; ++i) {
            const std::uint64_t sign = engine() % 2;
            const std::uint64_t exponent = 1023 - 40 + engine() % 81;
            const std::uint64_t fraction = engine() >> 12;
            const std::uint64_t bits = sign << 63 | exponent << 52 | fraction;
            double value;
            std::memcpy(&value, &bits, sizeof value);
            made.push_back(value);
        }
        return made;
    }();
    return values;
}

// The lengths of mantissa the floor is measured at: a typed value, a short result, the 17 digits
// a field writes, and longer texts pasted in.
constexpr int kTextLengths[] = {3, 8, 17, 20, 40};

// Random texts of `length` significant digits as the fields write them ("4.56e-007"), with
// exponents across the same range as the random values.
std::vector<std::string> RandomTexts(int length) {
    std::mt19937_64 engine(static_cast<std::uint64_t>(length));
    std::vector<std::string> texts;
    for (int i = 0; i < kRandomCount; ++i) {
        std::string text = engine() % 2 == 0 ? "" : "-";
        text += static_cast<char>('1' + engine() % 9);
        if (length > 1) text += '.';
        for (int d = 1; d < length; ++d) text += static_cast<char>('0' + engine() % 10);
        const int exponent = static_cast<int>(engine() % 25) - 12;
        char tail[8];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        texts.push_back(text + tail);
    }
    return texts;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (char c : text) {
        if (c == '\n') {
            printable += "\\n";
        } else if (c == ' ') {
            printable += '_';
        } else {
            printable += c;
        }
    }
    return printable.size() > 24 ? printable.substr(0, 21) + "..." : printable;
}

// ---------------------------------------------------------------------------------------------
// Writing

void FormatWithFormatText(benchmark::State& state, const SystemFormat& f) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(kValues); ++i) {
            const int n = kInts[i % std::size(kInts)];
            std::string text = !f.hasDouble ? lumbrel::FormatText(f.format, n)
                               : f.intFirst ? lumbrel::FormatText(f.format, n, kValues[i])
                                            : lumbrel::FormatText(f.format, kValues[i]);
            benchmark::DoNotOptimize(text.data());
        }
    }
}

void FormatWithSnprintf(benchmark::State& state, const SystemFormat& f) {
    char buffer[256];
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(kValues); ++i) {
            const int n = kInts[i % std::size(kInts)];
            if (!f.hasDouble) {
                std::snprintf(buffer, sizeof buffer, f.format, n);
            } else if (f.intFirst) {
                std::snprintf(buffer, sizeof buffer, f.format, n, kValues[i]);
            } else {
                std::snprintf(buffer, sizeof buffer, f.format, kValues[i]);
            }
            benchmark::DoNotOptimize(buffer);
            benchmark::ClobberMemory();
        }
    }
}

// The numbers alone, without literal text, width or the system's exponents.
void FormatWithToChars(benchmark::State& state, const SystemFormat& f) {
    char buffer[256];
    const auto style =
        f.conversion == 'e' ? std::chars_format::scientific : std::chars_format::fixed;
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(kValues); ++i) {
            char* end = buffer;
            if (f.intFirst || !f.hasDouble) {
                end = std::to_chars(end, buffer + sizeof buffer, kInts[i % std::size(kInts)]).ptr;
            }
            if (f.hasDouble) {
                end =
                    std::to_chars(end, buffer + sizeof buffer, kValues[i], style, f.precision).ptr;
            }
            benchmark::DoNotOptimize(end);
            benchmark::ClobberMemory();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

void ReadWithReadNumber(benchmark::State& state, std::string_view text) {
    for (auto _ : state) benchmark::DoNotOptimize(lumbrel::ReadNumber(text));
}

void ReadWithStrtod(benchmark::State& state, std::string_view text) {
    // strtod needs a terminated text; the field buffer is one.
    const std::string terminated(text);
    for (auto _ : state) benchmark::DoNotOptimize(std::strtod(terminated.c_str(), nullptr));
}

// from_chars takes neither leading spaces nor a "d" exponent: it gets the text without the
// spaces, which is all the floor needs.
void ReadWithFromChars(benchmark::State& state, std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    for (auto _ : state) {
        double value;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}

// ---------------------------------------------------------------------------------------------
// Beside the floor, on the random values and texts: one pass converts all of them.

// FormatText works from the first 17 significant digits of the exact value, so the fair floor
// is std::to_chars writing those same 17 (16 after the point), whatever the format shows.
void FormatRandomWithFormatText(benchmark::State& state, const char* format) {
    const std::vector<double>& values = RandomValues();
    for (auto _ : state) {
        for (const double value : values) {
            std::string text = lumbrel::FormatText(format, value);
            benchmark::DoNotOptimize(text.data());
        }
    }
}

void FormatRandomWithToChars(benchmark::State& state, const char*) {
    const std::vector<double>& values = RandomValues();
    char buffer[64];
    for (auto _ : state) {
        for (const double value : values) {
            char* end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, 16)
                            .ptr;
            benchmark::DoNotOptimize(end);
            benchmark::ClobberMemory();
        }
    }
}

void ReadRandomWithReadNumber(benchmark::State& state, int length) {
    const std::vector<std::string> texts = RandomTexts(length);
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(lumbrel::ReadNumber(text));
    }
}

void ReadRandomWithFromChars(benchmark::State& state, int length) {
    const std::vector<std::string> texts = RandomTexts(length);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Collecting the medians and printing the ratios

class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
    }
    double Median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> medians_;
};

constexpr int kRepetitions = 5;

void Register(const std::string& name, auto function, auto argument) {
    benchmark::RegisterBenchmark(name.c_str(), function, argument)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1);
}

double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Prints each pair's time per value and ratio, and returns the largest ratio.
double PrintFloorRatios(const MedianCollector& medians, const std::vector<std::string>& keys,
                        const char* ours, const char* floor) {
    double largest = 0.0;
    std::printf("\n%-26s %12s %12s %8s\n", "case", ours, floor, "ratio");
    for (const std::string& key : keys) {
        const double mine = medians.Median(std::string(ours) + "/" + key) / kRandomCount;
        const double bottom = medians.Median(std::string(floor) + "/" + key) / kRandomCount;
        if (mine <= 0 || bottom <= 0) continue;
        largest = std::max(largest, mine / bottom);
        std::printf("%-26s %10.1fns %10.1fns %8.2f\n", key.c_str(), mine, bottom, mine / bottom);
    }
    return largest;
}

// Prints each pair's ratio and returns their median.
double PrintRatios(const MedianCollector& medians, const std::vector<std::string>& keys,
                   const char* ours, const char* theirs, const char* floor) {
    std::vector<double> ratios;
    std::printf("\n%-26s %12s %12s %12s %8s\n", "case", ours, theirs, floor, "ratio");
    for (const std::string& key : keys) {
        const double mine = medians.Median(std::string(ours) + "/" + key);
        const double library = medians.Median(std::string(theirs) + "/" + key);
        const double bottom = medians.Median(std::string(floor) + "/" + key);
        if (mine <= 0 || library <= 0) continue;
        ratios.push_back(mine / library);
        std::printf("%-26s %10.1fns %10.1fns %10.1fns %8.2f\n", key.c_str(), mine, library, bottom,
                    mine / library);
    }
    return MedianOf(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> formatKeys;
    for (const SystemFormat& f : kFormats) {
        const std::string key = Printable(f.format);
        formatKeys.push_back(key);
        Register("FormatText/" + key, FormatWithFormatText, f);
        Register("snprintf/" + key, FormatWithSnprintf, f);
        Register("to_chars/" + key, FormatWithToChars, f);
    }
    std::vector<std::string> textKeys;
    for (std::string_view text : FieldTexts()) {
        const std::string key = Printable(text);
        textKeys.push_back(key);
        Register("ReadNumber/" + key, ReadWithReadNumber, text);
        Register("strtod/" + key, ReadWithStrtod, text);
        Register("from_chars/" + key, ReadWithFromChars, text);
    }

    // The formats the floor is measured at: the e format of results and the two f formats.
    static constexpr const char* kFloorFormats[] = {"%8.6e", "%6f", "%6.4f"};
    std::vector<std::string> floorFormatKeys;
    for (const char* format : kFloorFormats) {
        floorFormatKeys.push_back(format);
        Register(std::string("FormatText_random/") + format, FormatRandomWithFormatText, format);
        Register(std::string("to_chars_17_digits/") + format, FormatRandomWithToChars, format);
    }
    std::vector<std::string> lengthKeys;
    for (const int length : kTextLengths) {
        const std::string key = std::to_string(length) + "_digits";
        lengthKeys.push_back(key);
        Register("ReadNumber_random/" + key, ReadRandomWithReadNumber, length);
        Register("from_chars_random/" + key, ReadRandomWithFromChars, length);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nMedian CPU time per pass (%zu values per writing pass, one text per reading)\n",
                std::size(kValues));
    const double writing = PrintRatios(collector, formatKeys, "FormatText", "snprintf", "to_chars");
    const double reading = PrintRatios(collector, textKeys, "ReadNumber", "strtod", "from_chars");
    std::printf("\nMedian CPU time per value, %d random values or texts per pass\n", kRandomCount);
    const double writingFloor =
        PrintFloorRatios(collector, floorFormatKeys, "FormatText_random", "to_chars_17_digits");
    const double readingFloor =
        PrintFloorRatios(collector, lengthKeys, "ReadNumber_random", "from_chars_random");
    std::printf("\nFormatText/snprintf median ratio: %.2f\n", writing);
    std::printf("ReadNumber/strtod median ratio: %.2f\n", reading);
    std::printf("FormatText/to_chars largest ratio: %.2f\n", writingFloor);
    std::printf("ReadNumber/from_chars largest ratio: %.2f\n", readingFloor);
    return 0;
}
