// lumbrel-calc: the calculator's panels without the window, for scripts, terminals and
// screen readers. Results go to standard output and nothing else does, so a pipe stays clean.

#include <unistd.h>

#include <span>

#include "Arguments.h"
#include "CsvReader.h"
#include "ExitStatus.h"
#include "Help.h"
#include "Run.h"
#include "Sink.h"
#include "version.h"

using namespace lumbrel::cli;

namespace {

int Run(const ParsedArguments& parsed, Sink& out, Sink& err) {
    if (!parsed.usageError.empty()) {
        err.Put("lumbrel-calc: ");
        err.Put(parsed.usageError);
        err.Put("\nTry 'lumbrel-calc --help'.\n");
        return kExitUsage;
    }
    const Request& request = parsed.request;
    switch (request.action) {
        case Request::Action::kHelp:
            out.Put(HelpText());
            return kExitDone;
        case Request::Action::kVersion:
            out.Put("lumbrel-calc " LUMBREL_VERSION "\n");
            return kExitDone;
        case Request::Action::kList:
            return RunList(request, out);
        case Request::Action::kPress:
            return RunPress(request, out, err);
        case Request::Action::kBatch: {
            CsvReader in(STDIN_FILENO);
            return RunBatch(request, in, out, err);
        }
    }
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    Sink out(STDOUT_FILENO);
    Sink err(STDERR_FILENO);
    const auto args = std::span<const char* const>(argv, static_cast<std::size_t>(argc));
    int status = Run(ParseArguments(args.subspan(1)), out, err);
    if (!out.Flush()) {
        err.Put("lumbrel-calc: writing standard output failed\n");
        status = kExitIoError;
    }
    err.Flush();
    return status;
}
