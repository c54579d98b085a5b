#pragma once
// The tuning dial's two pictures drawn from its figures (the geometry is drawing/DialDrawing.h).

#include "drawing/DialDrawing.h"

namespace lumbrel {

struct TuningDialFigures;

// The tuning curve of a dial's figures: all four laws between its two ends, the figures' own
// bold, a grid line at each mark and at every tenth of the span. Empty for empty figures.
DialDrawing DrawTuningCurve(const TuningDialFigures& figures);

// The dial scale, `diameter` millimetres across: the arc of the span centred on the shaft, a
// long tick at each mark, short ticks between them, the labels (thinned where they would
// collide, see DialDrawing.cpp), a logging scale of 0 to 100 on an inner ring, and below the
// dial a line of known length to check the print. Empty for empty figures, and for a diameter
// whose scale would be past a double.
DialDrawing DrawDialScale(const TuningDialFigures& figures, double diameter);

}  // namespace lumbrel
