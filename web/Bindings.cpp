// The page's way into calc/. The page writes a panel's field texts as UTF-8 into the input
// slots, asks for the panel to be solved, and reads the answer back from one text:
//
//   message \0 <text> \0 <caption>
//   writes  \0 <field> \0 <text> \0 <field> \0 <text> ...
//
// where <field> is the page's name of the field written. No text that calc/ makes holds a NUL.
// Everything is plain C calls on fixed memory, so the page needs no generated glue code.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "FieldText.h"
#include "PanelOutcome.h"
#include "Solvers.h"
#include "WireGauge.h"

#define LUMBREL_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace {

// The window reads a field through a 256-character buffer, and the tank panel passes one
// less as its count: 255 characters of a field, 254 in the tank panel.
constexpr std::size_t kReadCount = 256;
constexpr std::size_t kTankReadCount = 255;

// A slot holds the start of a field's text: 255 characters are at most 1020 bytes of UTF-8,
// and whatever lies past the read limit takes no part, so the page cuts the rest off.
constexpr std::size_t kSlotBytes = 1024;
constexpr std::size_t kSlots = 3;
std::array<std::array<char, kSlotBytes>, kSlots> slots{};

std::string answer;

// Set once, as the window sets its pi: every panel takes pi from here.
const double pi = std::atan(1.0) * 4.0;

enum Panel { kResonance, kInductive, kCapacitive, kCoil, kTank };

// The page's names of the fields that each panel writes. pi, solved with the frequency, goes
// into the coil panel's status box, as in the window.
const char* FieldName(lumbrel::ResonanceField field) {
    using enum lumbrel::ResonanceField;
    switch (field) {
        case kC:
            return "res-c";
        case kL:
            return "res-l";
        case kF:
            return "res-f";
        case kPi:
            return "coil-status";
    }
    return nullptr;
}

struct ReactanceNames {
    const char* reactance;
    const char* component;
    const char* frequency;
    const char* operator()(lumbrel::ReactanceField field) const {
        using enum lumbrel::ReactanceField;
        switch (field) {
            case kReactance:
                return reactance;
            case kComponent:
                return component;
            case kFrequency:
                return frequency;
        }
        return nullptr;
    }
};
constexpr ReactanceNames kInductiveNames{"xl-x", "xl-l", "xl-f"};
constexpr ReactanceNames kCapacitiveNames{"xc-x", "xc-c", "xc-f"};

const char* FieldName(lumbrel::CoilField field) {
    using enum lumbrel::CoilField;
    switch (field) {
        case kTurns:
            return "coil-turns";
        case kLength:
            return "coil-length";
        case kStatus:
            return "coil-status";
    }
    return nullptr;
}

const char* FieldName(lumbrel::TankField field) {
    using enum lumbrel::TankField;
    switch (field) {
        case kL:
            return "tank-l";
        case kC2:
            return "tank-c2";
    }
    return nullptr;
}

void AppendPart(std::string_view part) {
    answer.push_back('\0');
    answer.append(part);
}

// The window applies every write in order before it paints again, so what the user sees is
// each field's last write. The coil panel writes its three boxes on every pass, thousands of
// times at worst: only the last write of each field is handed over, in the order of those
// last writes.
template <class Field, class Names>
void SetAnswer(const lumbrel::PanelOutcome<Field>& outcome, const Names& names) {
    if (outcome.IsMessage()) {
        answer = "message";
        AppendPart(outcome.GetMessage().text);
        AppendPart(outcome.GetMessage().caption);
        return;
    }
    using Write = lumbrel::FieldWrite<Field>;
    const std::vector<Write>& writes = outcome.GetWrites();
    std::vector<const Write*> last;
    for (auto write = writes.rbegin(); write != writes.rend(); ++write) {
        bool seen = false;
        for (const Write* kept : last) seen = seen || kept->field == write->field;
        if (!seen) last.insert(last.begin(), &*write);
    }
    answer = "writes";
    for (const Write* write : last) {
        const char* name = names(write->field);
        if (name == nullptr) continue;
        AppendPart(name);
        AppendPart(write->text);
    }
}

template <class Field>
void SetAnswer(const lumbrel::PanelOutcome<Field>& outcome) {
    SetAnswer(outcome, [](Field field) { return FieldName(field); });
}

std::string SlotText(std::size_t slot, int length, std::size_t readCount) {
    const std::size_t bytes = length < 0 ? 0 : static_cast<std::size_t>(length);
    return lumbrel::web::WindowFieldText(
        std::string_view(slots[slot].data(), std::min(bytes, kSlotBytes)), readCount);
}

}  // namespace

LUMBREL_EXPORT char* lumbrel_slot(int index) {
    if (index < 0 || index >= static_cast<int>(kSlots)) return nullptr;
    return slots[static_cast<std::size_t>(index)].data();
}

LUMBREL_EXPORT int lumbrel_slot_bytes() {
    return static_cast<int>(kSlotBytes);
}

// Solves `panel` from the first `length0`..`length2` bytes of the slots, which hold the
// panel's fields in the order the window reads them; gives the answer's length in bytes.
LUMBREL_EXPORT int lumbrel_solve(int panel, int length0, int length1, int length2) {
    const std::size_t count = panel == kTank ? kTankReadCount : kReadCount;
    const std::string a = SlotText(0, length0, count);
    const std::string b = SlotText(1, length1, count);
    const std::string c = SlotText(2, length2, count);
    switch (panel) {
        case kResonance:
            SetAnswer(lumbrel::SolveResonance(a, b, c, pi));
            break;
        case kInductive:
            SetAnswer(lumbrel::SolveInductiveReactance(a, b, c, pi), kInductiveNames);
            break;
        case kCapacitive:
            SetAnswer(lumbrel::SolveCapacitiveReactance(a, b, c, pi), kCapacitiveNames);
            break;
        case kCoil:
            SetAnswer(lumbrel::SolveCoil(a, b, c));
            break;
        case kTank:
            SetAnswer(lumbrel::SolveTankCircuit(a, b, c, pi));
            break;
        default:
            answer = "writes";
            break;
    }
    return static_cast<int>(answer.size());
}

LUMBREL_EXPORT int lumbrel_wire_count() {
    return static_cast<int>(lumbrel::WireDiameters.size());
}

// The entry the list shows chosen when the page opens, as the window chooses it.
LUMBREL_EXPORT int lumbrel_wire_default() {
    return lumbrel::kDefaultWireIndex;
}

// The wire list's entry `index` as "<gauge text> \0 <diameter text>"; gives its length.
LUMBREL_EXPORT int lumbrel_wire_entry(int index) {
    answer = lumbrel::WireGaugeText(index);
    AppendPart(lumbrel::WireDiameterText(index));
    return static_cast<int>(answer.size());
}

LUMBREL_EXPORT const char* lumbrel_answer() {
    return answer.data();
}
