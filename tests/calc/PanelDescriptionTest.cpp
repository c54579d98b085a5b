// The panels' description and its one press: each panel reads its texts in its own order, as
// many characters as its window handler reads, and names what it writes by its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "PanelDescription.h"
#include "PictureSvg.h"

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
    // The tank panel's 550 kHz to 1.6 MHz with 365 pF, on a straight-line-frequency capacitor:
    // 5.833 kHz a degree at both ends, as (1600 - 550) kHz / 180 deg; the dial's seven results
    // after its eight typed fields.
    {"the dial reads L, C2, C1 and the law",
     PanelId::kTuningDial,
     {"202.306489", "48.909192", "365", "slf"},
     {{8, "48.91 pF"},
      {9, "550.0 kHz"},
      {10, "1.600 MHz"},
      {11, "5.833 kHz/deg"},
      {12, "5.833 kHz/deg"},
      {13,
       "550.0 kHz, 655.0 kHz, 760.0 kHz, 865.0 kHz, 970.0 kHz, 1.075 MHz, 1.180 MHz, "
       "1.285 MHz, 1.390 MHz, 1.495 MHz, 1.600 MHz"},
      {14,
       "600 kHz at 8.6 deg; 700 kHz at 25.7 deg; 800 kHz at 42.9 deg; 900 kHz at 60.0 deg; "
       "1 MHz at 77.1 deg; 1.1 MHz at 94.3 deg; 1.2 MHz at 111.4 deg; 1.3 MHz at 128.6 deg; "
       "1.4 MHz at 145.7 deg; 1.5 MHz at 162.9 deg; 1.6 MHz at 180.0 deg"}}},
    // Cmin, Cself and Stray are read after the law, and the span last: with 15, 5 and 10 pF
    // already across the coil only 18.91 pF is left to add; over 90 degrees the spread doubles.
    {"the dial reads Cmin, Cself, Stray and the span",
     PanelId::kTuningDial,
     {"202.306489", "48.909192", "365", "slf", "15", "5", "10", "90"},
     {{8, "18.91 pF"},
      {9, "550.0 kHz"},
      {10, "1.600 MHz"},
      {11, "11.67 kHz/deg"},
      {12, "11.67 kHz/deg"},
      {13,
       "550.0 kHz, 655.0 kHz, 760.0 kHz, 865.0 kHz, 970.0 kHz, 1.075 MHz, 1.180 MHz, "
       "1.285 MHz, 1.390 MHz, 1.495 MHz, 1.600 MHz"},
      {14,
       "600 kHz at 4.3 deg; 700 kHz at 12.9 deg; 800 kHz at 21.4 deg; 900 kHz at 30.0 deg; "
       "1 MHz at 38.6 deg; 1.1 MHz at 47.1 deg; 1.2 MHz at 55.7 deg; 1.3 MHz at 64.3 deg; "
       "1.4 MHz at 72.9 deg; 1.5 MHz at 81.4 deg; 1.6 MHz at 90.0 deg"}}},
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
    ASSERT_EQ(sources.size(), 9u);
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

// The dial opens with the tank panel's answer, L and C2, and its C1 as typed; and with the
// number of the check's self-capacitance estimate while it is in picofarads, the dial's unit.
TEST(FieldSources, TheDialOpensWithTheTankAndTheChecksSelfCapacitance) {
    struct Case {
        std::size_t place;
        PanelId from;
        std::size_t fromPlace;
        const char* shown;
        const char* filled;
    };
    const Case cases[] = {
        {0, PanelId::kTank, 3, "202.306489", "202.306489"},
        {1, PanelId::kTank, 4, "48.909192", "48.909192"},
        {2, PanelId::kTank, 2, "365", "365"},
        {5, PanelId::kCoilCheck, 12, "1.6 pF (estimate)", "1.6"},
        {5, PanelId::kCoilCheck, 12, "0.82 pF (estimate)", "0.82"},
        {5, PanelId::kCoilCheck, 12, "120 pF", "120"},
        {5, PanelId::kCoilCheck, 12, "1.2 nF (estimate)", ""},  // not the dial's unit
        {5, PanelId::kCoilCheck, 12, "pF (estimate)", ""},
        {5, PanelId::kCoilCheck, 12, "1.6 pFx", ""},
        {5, PanelId::kCoilCheck, 12, "", ""},  // before the check's first answer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const FieldSource* source = SourceOf(PanelId::kTuningDial, c.place);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->fromPanel, c.from);
        EXPECT_EQ(source->fromPlace, c.fromPlace);
        EXPECT_EQ(FilledText(*source, c.shown), c.filled);
    }
    // Law, Cmin, Stray and Span open blank: the tank and the check know nothing of them.
    for (const std::size_t place : {3u, 4u, 6u, 7u}) {
        EXPECT_EQ(SourceOf(PanelId::kTuningDial, place), nullptr) << place;
    }
}

struct MessageCase {
    PanelId panel;
    std::vector<std::string> texts;
    std::string_view problem;  // its name among the panel's problems
    const char* text;
};

TEST(PanelPress, EveryMessageNamesItsProblem) {
    const MessageCase cases[] = {
        {PanelId::kResonance, {"", "", "1"}, "too-many-blank-fields", "More than one blank field"},
        {PanelId::kResonance, {"1", "1", "1"}, "nothing-to-calculate", "Nothing to Calculate"},
        {PanelId::kInductiveReactance,
         {"", "", "1"},
         "too-many-blank-fields",
         "Xl:Too Many Blank Paramters"},
        {PanelId::kCapacitiveReactance,
         {"1", "1", "1"},
         "nothing-to-calculate",
         "Nothing to Calculate"},
        {PanelId::kCoil, {"3.3e30", "2", "-5e-17"}, "coil-does-not-settle", nullptr},
        {PanelId::kCoilCheck,
         {"2.5", "1", "0.1", "#22 AWG"},
         "turns",
         "The number of turns must be a whole number of at least 1."},
        {PanelId::kCoilCheck, {"0", "1", "0.1", "#22 AWG"}, "turns", nullptr},
        {PanelId::kCoilCheck, {"44", "-1", "0.1", "#22 AWG"}, "diameter", nullptr},
        {PanelId::kCoilCheck, {"44", "1", "", "#22 AWG"}, "pitch", nullptr},
        // The list's own text, not the gauge alone, picks a wire here.
        {PanelId::kCoilCheck,
         {"44", "1", "0.1", "22"},
         "no-wire",
         "Pick a wire size from the list."},
        {PanelId::kCoilCheck, {"44", "1", "0.1"}, "no-wire", nullptr},
        {PanelId::kCoilCheck, {"44", "0.02", "0.1", "#22 AWG"}, "diameter-below-wire", nullptr},
        {PanelId::kCoilCheck, {"1", "1e200", "0.1", "#22 AWG"}, "out-of-range", nullptr},
        {PanelId::kCoilCheck, {"44", "1", "0.02", "#22 AWG"}, "wire-overlaps", nullptr},
        {PanelId::kCoilCheck,
         {"44", "1", "0.1", "#22 AWG", "0"},
         "target",
         "The target inductance must be a positive number of microhenries, or left blank for "
         "none."},
        {PanelId::kCoilCheck, {"44", "1", "0.1", "#22 AWG", "uH"}, "target", nullptr},
        {PanelId::kTuningDial, {"", "48.9", "365"}, "inductance", nullptr},
        {PanelId::kTuningDial, {"200", "0", "365"}, "fixed-capacitance", nullptr},
        {PanelId::kTuningDial, {"200", "48.9", "-1"}, "swing-capacitance", nullptr},
        {PanelId::kTuningDial, {"200", "48.9", "365", "sin"}, "law", nullptr},
        {PanelId::kTuningDial, {"200", "48.9", "365", "", "-1"}, "minimum-capacitance", nullptr},
        {PanelId::kTuningDial, {"200", "48.9", "365", "", "", "-1"}, "self-capacitance", nullptr},
        {PanelId::kTuningDial,
         {"200", "48.9", "365", "", "", "", "-1"},
         "stray-capacitance",
         nullptr},
        {PanelId::kTuningDial,
         {"200", "48.9", "365", "", "", "", "", "361"},
         "span",
         "The span must be more than 0 and at most 360 degrees."},
        {PanelId::kTuningDial,
         {"200", "48.9", "365", "", "40", "5", "10"},
         "high-end-out-of-reach",
         nullptr},
        {PanelId::kTuningDial, {"1e300", "1e300", "1"}, "out-of-range", nullptr},
    };
    for (const MessageCase& c : cases) {
        std::vector<std::string_view> texts(c.texts.begin(), c.texts.end());
        const PanelAnswer answer = PressPanel(c.panel, texts);
        ASSERT_TRUE(answer.IsMessage()) << Describe(answer);
        const PanelProblem* problem = answer.GetMessage().problem;
        ASSERT_NE(problem, nullptr) << Describe(answer);
        EXPECT_EQ(problem->name, c.problem) << Describe(answer);
        const std::span<const PanelProblem> problems = lumbrel::Describe(c.panel).problems;
        EXPECT_TRUE(
            std::ranges::any_of(problems, [&](const PanelProblem& p) { return &p == problem; }))
            << c.problem << " is not one of its panel's problems";
        // Only the overlap and the dial's unreachable high end come with figures.
        EXPECT_EQ(answer.GetWrites().empty(), !problem->comesWithFigures);
        // A panel's pictures go with its figures and only with them.
        EXPECT_EQ(answer.GetPictures().size(),
                  answer.GetWrites().empty() ? 0u : lumbrel::Describe(c.panel).pictures.size());
        for (const Picture& picture : answer.GetPictures())
            EXPECT_FALSE(PictureSvg(picture, PictureForm::kScreen).empty());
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
