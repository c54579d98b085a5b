#pragma once
// Coils as the drawing tests give them: the check's typed texts and a wire of the list, named
// in a failure.

#include <string>

#include "solvers/WireGauge.h"

namespace lumbrel::testing {

inline constexpr int kWire14 = 0;
inline constexpr int kWire22 = kDefaultWireIndex;
inline constexpr int kWire34 = 10;

struct Coil {
    const char* turns;
    const char* diameter;
    const char* pitch;
    int wire;
};

inline std::string Name(const Coil& coil) {
    return std::string(coil.turns) + " turns, D " + coil.diameter + ", p " + coil.pitch +
           ", wire " + std::to_string(coil.wire);
}

}  // namespace lumbrel::testing
