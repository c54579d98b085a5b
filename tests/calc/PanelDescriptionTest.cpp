// The panels' description and its one press: each panel reads its texts in its own order, as
// many characters as its window handler reads, and names what it writes by its place.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "PanelDescription.h"

namespace lumbrel {
namespace {

std::string Describe(const PanelAnswer& answer) {
    if (answer.IsMessage()) return "message \"" + answer.GetMessage().text + "\"";
    std::string text = "writes";
    for (const auto& write : answer.GetWrites())
        text += " [" + std::to_string(write.field) + "] \"" + write.text + "\"";
    return text;
}

struct PressCase {
    const char* what;
    PanelId panel;
    std::vector<std::string> texts;  // in the panel's read order
    std::vector<PanelAnswer::Write> writes;
};

// Worked examples, each given in read order: a panel that read its fields in another order
// would solve another field or give another value.
const PressCase kPresses[] = {
    {"resonance reads C, L, F",
     PanelId::kResonance,
     {"100", "10", ""},
     {{2, "5.032921e+006"}, {3, "3.1416"}}},
    {"resonance solves the blank C",
     PanelId::kResonance,
     {"", "10", "5032921"},
     {{1, "1.00000e+002"}}},
    {"inductive reads X, L, F",
     PanelId::kInductiveReactance,
     {"", "10", "1000000"},
     {{2, "6.283e+001"}}},
    {"capacitive reads X, C, F",
     PanelId::kCapacitiveReactance,
     {"", "100", "1000000"},
     {{2, "1.592e+003"}}},
    {"tank reads low, high, C1",
     PanelId::kTank,
     {"530000", "1700000", "365"},
     {{3, "223.042971"}, {4, "39.296501"}}},
    {"the wire list picks by the entry's text", PanelId::kWire, {"#22 AWG"}, {{1, "0.0281"}}},
    {"an entry the list has not picks nothing", PanelId::kWire, {"22"}, {}},
    // 44 turns of #22, 1 in across, 0.1 in pitch: the round-wire coil 10.39 uH, the current
    // sheet 10.04 uH, Wheeler 9.979 uH and 3.9 % low, as published; written after the five
    // typed fields, the turns for a target left blank written empty.
    {"the check reads N, D, S and the list's entry",
     PanelId::kCoilCheck,
     {"44", "1", "0.1", "#22 AWG"},
     {{5, "10.39 uH"},
      {6, "10.04 uH"},
      {7, "9.979 uH"},
      {8, "3.9 % low"},
      {9, "fits, gap 0.0719 in"},
      {10, "138.2 in (11.52 ft)"},
      {11, "0.186 ohm"},
      {12, "1.6 pF (estimate)"},
      {13, "39 MHz (estimate)"},
      {14, ""}}},
    // The target is read last, and its turns are the last result.
    {"the check reads the target after the wire",
     PanelId::kCoilCheck,
     {"44", "1", "0.1", "#22 AWG", "10"},
     {{5, "10.39 uH"},
      {6, "10.04 uH"},
      {7, "9.979 uH"},
      {8, "3.9 % low"},
      {9, "fits, gap 0.0719 in"},
      {10, "138.2 in (11.52 ft)"},
      {11, "0.186 ohm"},
      {12, "1.6 pF (estimate)"},
      {13, "39 MHz (estimate)"},
      {14, "42 turns (9.875 uH) or 43 (10.13 uH)"}}},
};

TEST(PanelPress, ReadsEachPanelInItsOwnOrder) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.what);
        std::vector<std::string_view> texts(c.texts.begin(), c.texts.end());
        const PanelAnswer answer = PressPanel(c.panel, texts);
        ASSERT_FALSE(answer.IsMessage()) << Describe(answer);
        EXPECT_EQ(answer.GetWrites(), c.writes) << Describe(answer);
    }
}

TEST(PanelPress, TheCoilWritesItsThreeBoxesOnEveryPass) {
    const std::vector<std::string_view> texts{"10", "1", "0.1"};
    const PanelAnswer answer = PressPanel(PanelId::kCoil, texts);
    ASSERT_FALSE(answer.IsMessage()) << Describe(answer);
    const auto& writes = answer.GetWrites();
    ASSERT_EQ(writes.size() % 3, 0u);
    const std::vector<PanelAnswer::Write> last(writes.end() - 3, writes.end());
    EXPECT_EQ(last, (std::vector<PanelAnswer::Write>{
                        {3, "Turns = 44"}, {4, "Len= 4.404"}, {5, "I=8\nD =   0.05"}}));
}

// A wire thicker than the pitch: the message, and with it what needs no wire, named by the
// places of the check's results; what needs the wire is written empty.
TEST(PanelPress, TheCheckCarriesTheOverlapWithWhatNeedsNoWire) {
    const std::vector<std::string_view> texts{"44", "1", "0.02", "#22 AWG"};
    const PanelAnswer answer = PressPanel(PanelId::kCoilCheck, texts);
    ASSERT_TRUE(answer.IsMessage());
    EXPECT_EQ(answer.GetMessage().text,
              "The wire does not fit: #22 AWG is 0.0281 in thick, but the turns are 0.0200 in "
              "apart, so they overlap by 0.0081 in. A coil like this cannot be wound: widen the "
              "spacing or pick a thinner wire.");
    EXPECT_EQ(answer.GetMessage().caption, "Coil Check");
    EXPECT_EQ(answer.GetWrites(), (std::vector<PanelAnswer::Write>{
                                      {5, ""},
                                      {6, "36.40 uH"},
                                      {7, "36.39 uH"},
                                      {8, ""},
                                      {9, "does not fit, turns overlap by 0.0081 in"},
                                      {10, ""},
                                      {11, ""},
                                      {12, ""},
                                      {13, ""},
                                      {14, ""},
                                  }));
}

// The picture comes with the press's writes, the overlap's included, and never with a message
// that writes nothing.
TEST(PanelPress, TheCheckDrawsWhatItWrites) {
    const std::vector<std::string_view> fits{"44", "1", "0.1", "#22 AWG"};
    const PanelAnswer checked = PressPanel(PanelId::kCoilCheck, fits);
    ASSERT_FALSE(checked.IsMessage()) << Describe(checked);
    EXPECT_EQ(checked.GetDrawing().turns.size(), 44u);
    EXPECT_FALSE(checked.GetDrawing().turns.front().overlaps);

    const std::vector<std::string_view> overlaps{"44", "1", "0.02", "#22 AWG"};
    const PanelAnswer overlapping = PressPanel(PanelId::kCoilCheck, overlaps);
    ASSERT_EQ(overlapping.GetDrawing().turns.size(), 44u);
    EXPECT_TRUE(overlapping.GetDrawing().turns.front().overlaps);

    const std::vector<std::string_view> refused{"0", "1", "0.1", "#22 AWG"};
    EXPECT_TRUE(PressPanel(PanelId::kCoilCheck, refused).GetDrawing().IsEmpty());
    const std::vector<std::string_view> coil{"10", "1", "0.1"};
    EXPECT_TRUE(PressPanel(PanelId::kCoil, coil).GetDrawing().IsEmpty());
}

// The check opens with the coil the Coil Calculator came to, the inductance it was worked out
// for as the target, and the wire list's choice: the count out of "Turns = 44", the others as
// they stand.
TEST(FieldSources, TheCheckOpensWithTheCoilAndTheWire) {
    struct Case {
        std::size_t place;
        PanelId from;
        std::size_t fromPlace;
        const char* shown;
        const char* filled;
    };
    const Case cases[] = {
        {0, PanelId::kCoil, 3, "Turns = 44", "44"},
        {0, PanelId::kCoil, 3, "Turns = -2147483648", "-2147483648"},
        {0, PanelId::kCoil, 3, "0", ""},  // shown before the panel's first answer
        {1, PanelId::kCoil, 1, "1.5 = x", "1.5 = x"},
        {2, PanelId::kCoil, 2, " 0.1", " 0.1"},
        {3, PanelId::kWire, 0, "#22 AWG", "#22 AWG"},
        {4, PanelId::kCoil, 0, "10", "10"},
        {4, PanelId::kCoil, 0, "", ""},
    };
    const auto sources = FieldSources();
    ASSERT_EQ(sources.size(), 5u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const FieldSource& source = sources[c.place];
        EXPECT_EQ(source.panel, PanelId::kCoilCheck);
        EXPECT_EQ(source.place, c.place);
        EXPECT_EQ(source.fromPanel, c.from);
        EXPECT_EQ(source.fromPlace, c.fromPlace);
        EXPECT_EQ(FilledText(source, c.shown), c.filled);
    }
}

struct MessageCase {
    PanelId panel;
    std::vector<std::string> texts;
    MessageKind kind;
    const char* text;
};

TEST(PanelPress, EveryMessageCarriesItsKind) {
    const MessageCase cases[] = {
        {PanelId::kResonance,
         {"", "", "1"},
         MessageKind::kTooManyBlankFields,
         "More than one blank field"},
        {PanelId::kResonance,
         {"1", "1", "1"},
         MessageKind::kNothingToCalculate,
         "Nothing to Calculate"},
        {PanelId::kInductiveReactance,
         {"", "", "1"},
         MessageKind::kTooManyBlankFields,
         "Xl:Too Many Blank Paramters"},
        {PanelId::kCapacitiveReactance,
         {"1", "1", "1"},
         MessageKind::kNothingToCalculate,
         "Nothing to Calculate"},
        {PanelId::kCoil, {"3.3e30", "2", "-5e-17"}, MessageKind::kCoilDoesNotSettle, nullptr},
        {PanelId::kCoilCheck,
         {"2.5", "1", "0.1", "#22 AWG"},
         MessageKind::kCheckTurns,
         "The number of turns must be a whole number of at least 1."},
        {PanelId::kCoilCheck, {"0", "1", "0.1", "#22 AWG"}, MessageKind::kCheckTurns, nullptr},
        {PanelId::kCoilCheck, {"44", "-1", "0.1", "#22 AWG"}, MessageKind::kCheckDiameter, nullptr},
        {PanelId::kCoilCheck, {"44", "1", "", "#22 AWG"}, MessageKind::kCheckPitch, nullptr},
        // The list's own text, not the gauge alone, picks a wire here.
        {PanelId::kCoilCheck,
         {"44", "1", "0.1", "22"},
         MessageKind::kCheckNoWire,
         "Pick a wire size from the list."},
        {PanelId::kCoilCheck, {"44", "1", "0.1"}, MessageKind::kCheckNoWire, nullptr},
        {PanelId::kCoilCheck,
         {"44", "0.02", "0.1", "#22 AWG"},
         MessageKind::kCheckDiameterBelowWire,
         nullptr},
        {PanelId::kCoilCheck,
         {"1", "1e200", "0.1", "#22 AWG"},
         MessageKind::kCheckOutOfRange,
         nullptr},
        {PanelId::kCoilCheck,
         {"44", "1", "0.02", "#22 AWG"},
         MessageKind::kCheckWireOverlaps,
         nullptr},
        {PanelId::kCoilCheck,
         {"44", "1", "0.1", "#22 AWG", "0"},
         MessageKind::kCheckTarget,
         "The target inductance must be a positive number of microhenries, or left blank for "
         "none."},
        {PanelId::kCoilCheck,
         {"44", "1", "0.1", "#22 AWG", "uH"},
         MessageKind::kCheckTarget,
         nullptr},
    };
    for (const MessageCase& c : cases) {
        std::vector<std::string_view> texts(c.texts.begin(), c.texts.end());
        const PanelAnswer answer = PressPanel(c.panel, texts);
        ASSERT_TRUE(answer.IsMessage()) << Describe(answer);
        EXPECT_EQ(answer.GetMessage().kind, c.kind) << Describe(answer);
        // Only the overlap comes with figures.
        EXPECT_EQ(answer.GetWrites().empty(), c.kind != MessageKind::kCheckWireOverlaps);
        if (c.text != nullptr) {
            EXPECT_EQ(answer.GetMessage().text, c.text);
        }
    }
}

TEST(ReadField, StopsAtANulAndAtTheReadCount) {
    struct Case {
        std::string text;
        int readCount;
        std::string read;
    };
    const Case cases[] = {
        {"12", 256, "12"},
        {std::string("1\0"
                     "2",
                     3),
         256, "1"},
        {std::string(300, '7'), 256, std::string(255, '7')},
        {std::string(300, '7'), 255, std::string(254, '7')},
        {"", 256, ""},
        {"5", 1, ""},
        {"5", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadField(c.text, c.readCount), c.read);
}

// A number that begins only at the 255th character: the tank panel reads one character
// fewer than the others, so it sees a lone run of spaces (zero, not blank) where they see 1.
TEST(PanelPress, TheTankPanelReadsOneCharacterFewer) {
    const std::string late = std::string(254, ' ') + "10";
    const std::vector<std::string_view> xl{"", late, "1000000"};
    EXPECT_EQ(Describe(PressPanel(PanelId::kInductiveReactance, xl)), "writes [2] \"6.283e+000\"");
    const std::vector<std::string_view> tank{late, "1700000", "365"};
    const std::vector<std::string_view> zero{" ", "1700000", "365"};
    EXPECT_EQ(Describe(PressPanel(PanelId::kTank, tank)),
              Describe(PressPanel(PanelId::kTank, zero)));
    EXPECT_EQ(Describe(PressPanel(PanelId::kTank, tank)).find("writes"), 0u);
}

TEST(PanelPi, IsTheArcTangentOfOneTimesFour) {
    EXPECT_EQ(PanelPi(), 0x1.921fb54442d18p+1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Scripts name a field by its short name or the label's word in any case, so no two fields of
// a panel may share one; and the fields a panel shows come before what it writes elsewhere.
// Output is keyed by the short names alone, so a result may share its name with a typed
// field's word only (the check's Turns and N's "Turns"): a script can type only the typed one,
// which comes first.
TEST(PanelDescription, NamesAreUniqueAndShownFieldsComeFirst) {
    for (const PanelDescription& panel : AllPanels()) {
        SCOPED_TRACE(std::string(panel.command));
        std::vector<std::string_view> names;
        std::vector<std::string_view> typedWords;
        bool elsewhere = false;
        for (const PanelField& field : panel.fields) {
            EXPECT_FALSE(elsewhere && field.onPanel) << field.name;
            elsewhere = elsewhere || !field.onPanel;
            if (!field.onPanel) continue;
            for (std::string_view name : {field.name, field.word}) {
                if (name.empty()) continue;
                const bool resultName = !field.typed && name == field.name;
                for (std::string_view seen : names) EXPECT_FALSE(SameIgnoringCase(seen, name));
                for (std::string_view word : typedWords) {
                    EXPECT_FALSE(!resultName && SameIgnoringCase(word, name)) << name;
                }
                (field.typed && name == field.word ? typedWords : names).push_back(name);
            }
        }
        EXPECT_EQ(&Describe(panel.id), &panel);
    }
}

}  // namespace
}  // namespace lumbrel
