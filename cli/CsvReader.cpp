#include "CsvReader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace lumbrel::cli {

namespace {

void Append(CsvRecord& record, std::string_view text) {
    if (record.count < kMaxCells) record.cells[record.count].Append(text);
}

void Append(CsvRecord& record, char c) {
    Append(record, std::string_view(&c, 1));
}

void EndCell(CsvRecord& record) {
    ++record.count;
}

}  // namespace

void CsvReader::BeforeWaiting(std::function<bool()> hook) {
    struct stat status {};
    const bool regularFile = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
    beforeWaiting_ = regularFile ? nullptr : std::move(hook);
}

// Whether a read now would wait for the writer. Asked once a buffer, not once a record.
bool CsvReader::WouldWait() {
    pollfd ready{fd_, POLLIN, 0};
    for (;;) {
        const int count = ::poll(&ready, 1, 0);
        if (count < 0 && errno == EINTR) continue;
        // An error is left for read to find; a hang-up or an error flag reads at once.
        return count == 0;
    }
}

bool CsvReader::Fill() {
    if (ended_) return false;
    // Keeps what is left unread, which only the byte-order-mark test needs.
    const std::size_t left = end_ - pos_;
    for (std::size_t i = 0; i < left; ++i) buffer_[i] = buffer_[pos_ + i];
    pos_ = 0;
    end_ = left;
    if (beforeWaiting_ && WouldWait() && !beforeWaiting_()) {
        stopped_ = true;
        ended_ = true;
        return end_ > pos_;
    }
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed_ = true;
        if (got <= 0) {
            ended_ = true;
            return end_ > pos_;
        }
        end_ += static_cast<std::size_t>(got);
        return true;
    }
}

int CsvReader::Get() {
    if (pos_ == end_ && !Fill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_++]);
}

int CsvReader::Peek() {
    if (pos_ == end_ && !Fill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
}

void CsvReader::SkipByteOrderMark() {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // Waits for more only while what has come could still be the mark, so that a header
    // shorter than the mark ("L\n") is answered without waiting for the first row.
    const auto unread = [&] { return std::string_view(buffer_.data() + pos_, end_ - pos_); };
    while (unread().size() < kMark.size() && kMark.starts_with(unread()) && !ended_) Fill();
    if (unread().starts_with(kMark)) {
        pos_ += kMark.size();
    }
}

// After a CR: whether it ends the line, as it does before an LF (taken with it) and at the end
// of the input, where the LF of a last line's CRLF is often lost.
bool CsvReader::EndsLine() {
    const int next = Peek();
    if (next == '\n') {
        Get();
    } else if (next >= 0 || failed_ || stopped_) {
        return false;
    }
    ++line_;
    return true;
}

bool CsvReader::Next(CsvRecord& record) {
    if (!started_) {
        started_ = true;
        SkipByteOrderMark();
    }
    for (;;) {
        for (CsvCell& cell : record.cells) cell.Clear();
        record.count = 0;
        record.line = line_;
        record.endsWithCrLf = false;
        record.unclosedQuote = false;
        // A blank line is one empty cell that a line break ends at once.
        const int first = Peek();
        if (first < 0) return false;
        if (first == '\n') {
            Get();
            ++line_;
            continue;
        }
        if (first == '\r') {
            Get();
            if (EndsLine()) continue;
            Append(record, '\r');
        }
        return ReadRecord(record);
    }
}

// Takes the buffered bytes of an unquoted cell up to its comma or line end at once: nearly all
// of a file is such runs, and a byte at a time through Get and Append cost more than the
// panels' own work.
void CsvReader::TakeUnquotedRun(CsvRecord& record) {
    const char* const begin = buffer_.data() + pos_;
    const char* const end = buffer_.data() + end_;
    const char* stop = begin;
    while (stop != end && *stop != ',' && *stop != '\n' && *stop != '\r') ++stop;
    Append(record, std::string_view(begin, stop));
    pos_ += static_cast<std::size_t>(stop - begin);
}

bool CsvReader::ReadRecord(CsvRecord& record) {
    enum class State { kCellStart, kUnquoted, kQuoted, kAfterQuote };
    // A record whose first byte was a lone CR has it in its first cell already.
    State state = record.cells[0].Empty() ? State::kCellStart : State::kUnquoted;
    for (;;) {
        // A cell that starts with anything but a quote is unquoted from its first byte.
        if (state == State::kCellStart && pos_ < end_ && buffer_[pos_] != '"') {
            state = State::kUnquoted;
        }
        if (state == State::kUnquoted) TakeUnquotedRun(record);
        const int got = Get();
        if (got < 0) {
            // Cut short: by a failed read, or by the hook. Nothing of it is handed out.
            if (failed_ || stopped_) return false;
            record.unclosedQuote = state == State::kQuoted;
            EndCell(record);
            return true;
        }
        const char c = static_cast<char>(got);
        switch (state) {
            case State::kQuoted:
                if (c == '"') {
                    state = State::kAfterQuote;
                } else {
                    if (c == '\n') ++line_;
                    Append(record, c);
                }
                continue;
            case State::kAfterQuote:
                if (c == '"') {  // a doubled quote stands for one
                    Append(record, '"');
                    state = State::kQuoted;
                    continue;
                }
                break;  // the cell goes on unquoted
            case State::kCellStart:
                if (c == '"') {
                    state = State::kQuoted;
                    continue;
                }
                break;
            case State::kUnquoted:
                break;
        }
        state = State::kUnquoted;
        if (c == ',') {
            EndCell(record);
            state = State::kCellStart;
        } else if (c == '\n') {
            ++line_;
            EndCell(record);
            return true;
        } else if (c == '\r' && EndsLine()) {
            record.endsWithCrLf = true;
            EndCell(record);
            return true;
        } else {
            Append(record, c);
        }
    }
}

}  // namespace lumbrel::cli
