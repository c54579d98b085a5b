#pragma once
// Buffered writing to a file descriptor, with the failure remembered rather than thrown: a
// full disk or a closed pipe (SIGPIPE ignored) turns into the I/O exit status. A batch asks
// Failed after each row and stops there; the rest is dropped, as nothing can reach the reader.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace lumbrel::cli {

class Sink {
public:
    explicit Sink(int fd) : fd_(fd) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink() { Flush(); }

    void Put(std::string_view text) {
        if (text.size() <= buffer_.size() - used_) {
            std::copy(text.begin(), text.end(), buffer_.begin() + used_);
            used_ += text.size();
        } else {
            PutInParts(text);
        }
    }
    void Put(char c) {
        if (used_ == buffer_.size()) Flush();
        buffer_[used_++] = c;
    }
    // Writes out what is buffered; false once any write has failed.
    bool Flush();
    // Whether a write has failed so far.
    bool Failed() const { return failed_; }

    // A cell of CSV (RFC 4180): quoted when it holds a comma, a quote or a line break.
    void PutCsvCell(std::string_view text);
    // A JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD.
    void PutJsonString(std::string_view text);

private:
    void PutInParts(std::string_view text);

    int fd_;
    bool failed_ = false;
    std::size_t used_ = 0;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace lumbrel::cli
