#pragma once
// Reads CSV (RFC 4180) one record at a time from a file descriptor, in constant memory: a
// cell keeps at most kCellKeep bytes and a record at most kMaxCells cells, so a line of any
// length costs the same as a short one. The cut never changes a result, because no panel
// reads more than 255 characters of a field.
//
// Leniencies, as common readers have them: LF alone ends a record as well as CRLF, and so does
// a CR that ends the input (a last line whose LF was lost); a quote inside an unquoted cell,
// or text after a closing quote, is kept as it stands; blank lines are skipped; a UTF-8 byte
// order mark at the very start is dropped.
//
// A record that a read error cuts short is dropped, not handed out as if the input had ended
// there: its cells are what happened to arrive, not what the writer wrote.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "panels/PanelDescription.h"

namespace lumbrel::cli {

inline constexpr std::size_t kCellKeep = kFieldBufferSize - 1;
// A row holds at most a panel's typed fields; cells past them are counted, not kept.
inline constexpr std::size_t kMaxCells = kMostTypedFields;

// A cell's first kCellKeep bytes, kept in place so that no row allocates.
class CsvCell {
public:
    std::string_view Text() const { return {bytes_.data(), size_}; }
    bool Empty() const { return size_ == 0; }
    void Clear() { size_ = 0; }
    void Append(std::string_view text) {
        const std::size_t count = std::min(text.size(), bytes_.size() - size_);
        std::copy_n(text.begin(), count, bytes_.begin() + size_);
        size_ += count;
    }

private:
    std::array<char, kCellKeep> bytes_;
    std::size_t size_ = 0;
};

struct CsvRecord {
    std::array<CsvCell, kMaxCells> cells;  // the first kMaxCells cells, each cut
    std::size_t count = 0;                 // every cell of the record, kept or not
    std::size_t line = 0;                  // the line the record starts on, from 1
    bool endsWithCrLf = false;
    bool unclosedQuote = false;  // the input ended inside a quoted cell
};

class CsvReader {
public:
    explicit CsvReader(int fd) : fd_(fd) {}
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Called before a read that would wait (a pipe, terminal or socket with nothing ready),
    // so that whatever has been answered reaches a reader that is waiting for it before this
    // one waits for more: a coprocess that writes one row and waits gets its answer. When it
    // gives false, reading stops there, as at a failure but without one (Failed stays false).
    // A regular file never waits, so on one the hook is never called and costs nothing.
    void BeforeWaiting(std::function<bool()> hook);

    // The next record that is not a blank line; false at the end of the input, when reading
    // fails (see Failed) or when the hook stopped it.
    bool Next(CsvRecord& record);
    bool Failed() const { return failed_; }

private:
    int Get();  // the next byte, or -1 at the end
    int Peek();
    bool Fill();
    bool WouldWait();
    void SkipByteOrderMark();
    bool ReadRecord(CsvRecord& record);
    void TakeUnquotedRun(CsvRecord& record);
    bool EndsLine();

    int fd_;
    bool started_ = false;
    bool ended_ = false;
    bool failed_ = false;
    bool stopped_ = false;  // by the hook
    std::function<bool()> beforeWaiting_;
    std::size_t line_ = 1;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace lumbrel::cli
