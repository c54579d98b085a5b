// The panels' description and its one press: each panel reads its texts in its own order, as
// many characters as its window handler reads, and names what it writes by its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "CaseTable.h"
#include "answer/PictureSvg.h"
#include "panels/PanelDescription.h"

namespace lumbrel {
namespace {

std::string Describe(const PanelAnswer& answer) {
    if (answer.IsMessage()) return "message \"" + answer.GetMessage().text + "\"";
    std::string text = "writes";
    for (const auto& write : answer.GetWrites())
        text += " [" + std::to_string(write.field) + "] \"" + write.text + "\"";
    return text;
}

// The worked cases of every panel are tests/cases/, pressed by PanelCasesTest.cpp; what stands
// here is what a row of typed texts cannot hold.

// An entry the list has not picks nothing; the list's own text, not the gauge alone, picks a
// wire, so the check's "22" is its message that no wire is picked. (The command line takes
// "22" as the list's "#22 AWG" before it presses: CliTest.cpp.)
TEST(PanelPress, OnlyTheListsOwnTextPicksAWire) {
    const std::vector<std::string_view> wire{"22"};
    EXPECT_EQ(Describe(PressPanel(PanelId::kWire, wire)), "writes");
    const std::vector<std::string_view> check{"44", "1", "0.1", "22"};
    const PanelAnswer answer = PressPanel(PanelId::kCoilCheck, check);
    ASSERT_TRUE(answer.IsMessage()) << Describe(answer);
    EXPECT_EQ(answer.GetMessage().problem->name, "no-wire");
    EXPECT_EQ(answer.GetMessage().text, "Pick a wire size from the list.");
    EXPECT_TRUE(answer.GetWrites().empty());
}

// A typed field left out of the texts is blank: the check's Size, the dial's five after C1.
TEST(PanelPress, AMissingTextIsABlankField) {
    const std::vector<std::string_view> check{"44", "1", "0.1"};
    const std::vector<std::string_view> blankSize{"44", "1", "0.1", ""};
    EXPECT_EQ(Describe(PressPanel(PanelId::kCoilCheck, check)),
              Describe(PressPanel(PanelId::kCoilCheck, blankSize)));
    EXPECT_EQ(PressPanel(PanelId::kCoilCheck, check).GetMessage().problem->name, "no-wire");
    const std::vector<std::string_view> dial{"202.306489", "48.909192", "365"};
    const std::vector<std::string_view> blanks{"202.306489", "48.909192", "365", "",
                                               "",           "",          "",    ""};
    EXPECT_EQ(Describe(PressPanel(PanelId::kTuningDial, dial)),
              Describe(PressPanel(PanelId::kTuningDial, blanks)));
    EXPECT_FALSE(PressPanel(PanelId::kTuningDial, dial).IsMessage());
}

// The picture comes with the press's writes, the overlap's included, and never with a message
// that writes nothing.
const CoilDrawing& DrawingOf(const PanelAnswer& answer) {
    static const CoilDrawing kNone;
    const std::span<const Picture> pictures = answer.GetPictures();
    if (pictures.empty()) return kNone;
    return std::get<CoilDrawing>(pictures.front());
}

TEST(PanelPress, TheCheckDrawsWhatItWrites) {
    const std::vector<std::string_view> fits{"44", "1", "0.1", "#22 AWG"};
    const PanelAnswer checked = PressPanel(PanelId::kCoilCheck, fits);
    ASSERT_FALSE(checked.IsMessage()) << Describe(checked);
    EXPECT_EQ(DrawingOf(checked).turns.size(), 44u);
    EXPECT_FALSE(DrawingOf(checked).turns.front().overlaps);

    const std::vector<std::string_view> overlaps{"44", "1", "0.02", "#22 AWG"};
    const PanelAnswer overlapping = PressPanel(PanelId::kCoilCheck, overlaps);
    ASSERT_EQ(DrawingOf(overlapping).turns.size(), 44u);
    EXPECT_TRUE(DrawingOf(overlapping).turns.front().overlaps);

    const std::vector<std::string_view> refused{"0", "1", "0.1", "#22 AWG"};
    EXPECT_TRUE(PressPanel(PanelId::kCoilCheck, refused).GetPictures().empty());
    const std::vector<std::string_view> coil{"10", "1", "0.1"};
    EXPECT_TRUE(PressPanel(PanelId::kCoil, coil).GetPictures().empty());
}

// A field's source and the text it is filled with, the fields named as the description names
// them.
struct SourceCase {
    PanelId panel;
    const char* field;
    PanelId from;  // the source's panel and field; the field's own panel when it has none
    const char* fromField;
    const char* shown;
    const char* filled;
};

std::size_t Place(PanelId panel, std::string_view name) {
    return cases::PlaceOf(lumbrel::Describe(panel), name);
}

void ExpectSources(std::span<const SourceCase> cases) {
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " from \"" + c.shown + "\"");
        const std::size_t place = Place(c.panel, c.field);
        ASSERT_LT(place, lumbrel::Describe(c.panel).fields.size());
        const FieldSource* source = SourceOf(c.panel, place);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->panel, c.panel);
        EXPECT_EQ(source->place, place);
        EXPECT_EQ(source->fromPanel, c.from);
        EXPECT_EQ(source->fromPlace, Place(c.from, c.fromField));
        EXPECT_EQ(FilledText(*source, c.shown), c.filled);
    }
}

// The check opens with the coil the Coil Calculator came to, the inductance it was worked out
// for as the target, and the wire list's choice: the count out of "Turns = 44", the others as
// they stand.
TEST(FieldSources, TheCheckOpensWithTheCoilAndTheWire) {
    using enum PanelId;
    const SourceCase cases[] = {
        {kCoilCheck, "N", kCoil, "Turns", "Turns = 44", "44"},
        {kCoilCheck, "N", kCoil, "Turns", "Turns = -2147483648", "-2147483648"},
        {kCoilCheck, "N", kCoil, "Turns", "0", ""},  // shown before the panel's first answer
        {kCoilCheck, "D", kCoil, "D", "1.5 = x", "1.5 = x"},
        {kCoilCheck, "S", kCoil, "S", " 0.1", " 0.1"},
        {kCoilCheck, "Size", kWire, "Size", "#22 AWG", "#22 AWG"},
        {kCoilCheck, "Target", kCoil, "L", "10", "10"},
        {kCoilCheck, "Target", kCoil, "L", "", ""},
    };
    ExpectSources(cases);
    EXPECT_EQ(FieldSources().size(), 9u);
}

// The dial opens with the tank panel's answer, L and C2, and its C1 as typed; and with the
// number of the check's self-capacitance estimate while it is in picofarads, the dial's unit.
TEST(FieldSources, TheDialOpensWithTheTankAndTheChecksSelfCapacitance) {
    using enum PanelId;
    const SourceCase cases[] = {
        {kTuningDial, "L", kTank, "L", "202.306489", "202.306489"},
        {kTuningDial, "C2", kTank, "C2", "48.909192", "48.909192"},
        {kTuningDial, "C1", kTank, "C1", "365", "365"},
        {kTuningDial, "Cself", kCoilCheck, "C", "1.6 pF (estimate)", "1.6"},
        {kTuningDial, "Cself", kCoilCheck, "C", "0.82 pF (estimate)", "0.82"},
        {kTuningDial, "Cself", kCoilCheck, "C", "120 pF", "120"},
        {kTuningDial, "Cself", kCoilCheck, "C", "1.2 nF (estimate)", ""},  // not the dial's unit
        {kTuningDial, "Cself", kCoilCheck, "C", "pF (estimate)", ""},
        {kTuningDial, "Cself", kCoilCheck, "C", "1.6 pFx", ""},
        {kTuningDial, "Cself", kCoilCheck, "C", "", ""},  // before the check's first answer
    };
    ExpectSources(cases);
    // Law, Cmin, Stray and Span open blank: the tank and the check know nothing of them.
    for (const char* name : {"Law", "Cmin", "Stray", "Span"}) {
        const std::size_t place = Place(kTuningDial, name);
        ASSERT_LT(place, lumbrel::Describe(kTuningDial).fields.size()) << name;
        EXPECT_EQ(SourceOf(kTuningDial, place), nullptr) << name;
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
