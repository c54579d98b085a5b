// The five panels with arbitrary field texts: three texts of at most 255 bytes each, as the
// window reads them (254 in the tank panel). Every text a panel writes must fit a field.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "number/NumberText.h"
#include "solvers/Solvers.h"

namespace {

using lumbrel::kMaxFieldText;

// The double nearest pi, as the window computes it once.
constexpr double kPi = 0x1.921fb54442d18p+1;

template <class Outcome>
void RequireFits(const Outcome& outcome) {
    if (outcome.IsMessage()) return;
    for (const auto& write : outcome.GetWrites()) {
        if (write.text.size() > kMaxFieldText) {
            std::fprintf(stderr, "text of %zu characters for field %d\n", write.text.size(),
                         static_cast<int>(write.field));
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string first = provider.ConsumeRandomLengthString(kMaxFieldText);
    const std::string second = provider.ConsumeRandomLengthString(kMaxFieldText);
    const std::string third = provider.ConsumeRandomLengthString(kMaxFieldText);

    RequireFits(lumbrel::SolveResonance(first, second, third, kPi));
    RequireFits(lumbrel::SolveInductiveReactance(first, second, third, kPi));
    RequireFits(lumbrel::SolveCapacitiveReactance(first, second, third, kPi));
    RequireFits(lumbrel::SolveCoil(first, second, third));
    const auto tank = [](const std::string& text) {
        return std::string_view(text).substr(0, kMaxFieldText - 1);
    };
    RequireFits(lumbrel::SolveTankCircuit(tank(first), tank(second), tank(third), kPi));
    return 0;
}
