#pragma once
// The magnet-wire list: even gauges #14 to #34 AWG and their diameters in inches.

#include <array>
#include <string>
#include <string_view>

namespace lumbrel {

inline constexpr std::array<double, 11> WireDiameters = {
    0.0682, 0.0545, 0.0437, 0.0351, 0.0281, 0.0227, 0.0182, 0.0147, 0.0119, 0.0098, 0.0078,
};

// The entry chosen when the window opens: #22 AWG.
inline constexpr int kDefaultWireIndex = 4;

// "#14 AWG" for index 0 up to "#34 AWG" for index 10.
std::string WireGaugeText(int index);
// A size as the list reads it: the text without the spaces around it, so that " #22 AWG " is
// "#22 AWG". Only the space is left out: any other character is part of what was typed.
std::string_view WireSizeText(std::string_view text);
// The index of the entry whose text is WireSizeText(text) ("#22 AWG", " #22 AWG" give 4); -1
// for any other text.
int WireIndexOfText(std::string_view text);

// The diameter as the field shows it ("0.0281"); empty for an index outside the table.
std::string WireDiameterText(int index);

}  // namespace lumbrel
