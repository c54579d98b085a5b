#pragma once
// Any of a panel's pictures as SVG, as plain marks to paint, and what it says to a screen
// reader, whichever kind it is: the front ends show a panel's pictures by these alone.

#include <string>

#include "answer/PanelAnswer.h"
#include "drawing/PlainMarks.h"

namespace lumbrel {

enum class PictureForm {
    kScreen,  // sized by its viewBox, in currentColor (DialSvgForm::kScreen)
    kPrint,   // at true size, black on white, for a picture that prints (DialSvgForm::kPrint)
};

// Empty for an empty picture.
std::string PictureSvg(const Picture& picture, PictureForm form);
// No marks for an empty picture.
PlainPicture PlainMarksOf(const Picture& picture);
const std::string& PictureDescription(const Picture& picture);

}  // namespace lumbrel
