#pragma once

#include <string_view>

namespace lumbrel::cli {

// The text of --help: examples first, then the panels, options and exit statuses.
std::string_view HelpText();

}  // namespace lumbrel::cli
