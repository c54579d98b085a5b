// lumbrel-calc's batch mode with arbitrary bytes on standard input: the CSV reader's quoting,
// line ends and cut cells, the panels behind it, and the CSV and JSON writers. The first byte
// picks the panel and the output form.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Arguments.h"
#include "CsvReader.h"
#include "Panels.h"
#include "Run.h"
#include "Sink.h"

namespace {

int OpenNull() {
    static const int fd = [] {
        std::FILE* file = std::fopen("/dev/null", "w");
        if (file == nullptr) std::abort();
        return fileno(file);
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto panels = lumbrel::cli::AllPanels();
    lumbrel::cli::Request request;
    request.action = lumbrel::cli::Request::Action::kBatch;
    request.panel = &panels[data[0] % panels.size()];
    request.json = (data[0] / panels.size()) % 2 == 1;

    const int in = memfd_create("csv", 0);
    if (in < 0) std::abort();
    for (std::size_t done = 1; done < size;) {
        const ssize_t wrote = write(in, data + done, size - done);
        if (wrote <= 0) std::abort();
        done += static_cast<std::size_t>(wrote);
    }
    lseek(in, 0, SEEK_SET);
    {
        lumbrel::cli::CsvReader reader(in);
        lumbrel::cli::Sink out(OpenNull());
        lumbrel::cli::Sink err(OpenNull());
        const int status = lumbrel::cli::RunBatch(request, reader, out, err);
        if (status != 0 && status != 4 && status != 65) {
            std::fprintf(stderr, "batch ended with status %d\n", status);
            std::abort();
        }
    }
    close(in);
    return 0;
}
