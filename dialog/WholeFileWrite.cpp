#include "WholeFileWrite.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Tries this many names beside the file before it gives up: others may be saving there too.
constexpr int kTemporaryNameTries = 100;

// A new file of its own beside `path`, opened only if no file has its name ("x": the C library
// refuses to open a file that exists).
std::FILE* OpenBeside(const std::string& path, std::string& temporary, std::string& reason) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = path + "." + std::to_string(attempt) + ".part";
        errno = 0;
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        if (errno != EEXIST) break;
    }
    reason = std::strerror(errno != 0 ? errno : EEXIST);
    return nullptr;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view text, std::string& reason) {
    std::string temporary;
    std::FILE* file = OpenBeside(path, temporary, reason);
    if (file == nullptr) return false;
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    std::error_code renamed;
    if (written && closed) std::filesystem::rename(temporary, path, renamed);
    if (written && closed && !renamed) return true;
    if (!written || !closed)
        reason = std::strerror(writeError != 0 ? writeError : (errno != 0 ? errno : EIO));
    else
        reason = renamed.message();
    std::remove(temporary.c_str());
    return false;
}
