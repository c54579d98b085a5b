#include "Sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumbrel::cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not
// one (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

void Sink::PutInParts(std::string_view text) {
    while (!text.empty()) {
        if (used_ == buffer_.size()) Flush();
        const std::size_t count = std::min(text.size(), buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, text.data(), count);
        used_ += count;
        text.remove_prefix(count);
    }
}

bool Sink::Flush() {
    std::size_t done = 0;
    while (!failed_ && done < used_) {
        const ssize_t wrote = ::write(fd_, buffer_.data() + done, used_ - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            failed_ = true;
            break;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // After a failure the rest is dropped: nothing more can reach the reader.
    used_ = 0;
    return !failed_;
}

void Sink::PutCsvCell(std::string_view text) {
    // One pass over the cell; find_first_of would search the text once per special character.
    bool plain = true;
    for (char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            plain = false;
            break;
        }
    }
    if (plain) {
        Put(text);
        return;
    }
    Put('"');
    for (char c : text) {
        if (c == '"') Put('"');
        Put(c);
    }
    Put('"');
}

void Sink::PutJsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text);
            if (length == 0) {
                Put("\xEF\xBF\xBD");  // U+FFFD REPLACEMENT CHARACTER
                text.remove_prefix(1);
            } else {
                Put(text.substr(0, length));
                text.remove_prefix(length);
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            Put('\\');
            Put(static_cast<char>(c));
        } else if (c == '\n') {
            Put("\\n");
        } else if (c == '\r') {
            Put("\\r");
        } else if (c == '\t') {
            Put("\\t");
        } else if (c < 0x20) {
            Put("\\u00");
            Put(kHex[c >> 4]);
            Put(kHex[c & 0xF]);
        } else {
            Put(static_cast<char>(c));
        }
        text.remove_prefix(1);
    }
    Put('"');
}

}  // namespace lumbrel::cli
