#pragma once
// The three ways to use a panel: one press from the command line, the whole list of a list
// panel, and a batch of CSV rows. Each gives the exit status.

#include "Arguments.h"
#include "CsvReader.h"
#include "Sink.h"

namespace lumbrel::cli {

int RunPress(const Request& request, Sink& out, Sink& err);
int RunList(const Request& request, Sink& out);
int RunBatch(const Request& request, CsvReader& in, Sink& out, Sink& err);

}  // namespace lumbrel::cli
