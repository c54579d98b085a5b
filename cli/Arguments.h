#pragma once
// The command line: lumbrel-calc [--json] PANEL [FIELD=TEXT]... or PANEL --batch, or
// lumbrel-calc --svg dial [FIELD=TEXT]... for the dial's scale to print.

#include <span>
#include <string>
#include <string_view>

#include "Panels.h"

namespace lumbrel::cli {

struct Request {
    enum class Action { kHelp, kVersion, kPress, kBatch, kList };
    Action action = Action::kHelp;
    const Panel* panel = nullptr;
    bool json = false;
    bool svg = false;  // the press's scale to print as SVG, instead of its lines
    Inputs given{};    // the typed fields' texts, empty where left out
};

struct ParsedArguments {
    Request request;
    std::string usageError;  // empty when the command line is good
};

// args excludes the program name.
ParsedArguments ParseArguments(std::span<const char* const> args);

}  // namespace lumbrel::cli
