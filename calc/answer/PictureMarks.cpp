// A picture's plain marks, apart from its SVG (PictureSvg.h): the page, which shows the SVG
// alone, then carries none of the marks' code.

#include <variant>

#include "answer/PictureSvg.h"

namespace lumbrel {

PlainPicture PlainMarksOf(const Picture& picture) {
    return std::visit([](const auto& drawing) { return PlainMarksOf(drawing); }, picture);
}

}  // namespace lumbrel
