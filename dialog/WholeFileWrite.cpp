#include "WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

namespace {

// As many links as Linux itself follows before it calls the chain a loop.
constexpr int kLinkHops = 40;

// Tries this many names beside the file before it gives up: others may be saving there too.
constexpr int kTemporaryNameTries = 100;

// A failed step's errno, so that the steps after it can be skipped and the first cause told.
struct Failure {
    int error;
};

// `name` in the folder that holds `path`.
std::string Beside(const std::string& path, const std::string& name) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// The text of the link at `path`, whose size lstat gave as `size`.
std::optional<std::string> LinkText(const std::string& path, off_t size) {
    // A link may grow between lstat and readlink: a buffer it fills is read again, larger.
    for (std::size_t room = static_cast<std::size_t>(size) + 1;; room *= 2) {
        std::string text(room, '\0');
        const ssize_t length = ::readlink(path.c_str(), text.data(), room);
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < room) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
    }
}

// The file a save at `path` replaces: the end of its chain of links, which may not exist yet,
// so that the links stay links and the file they lead to gets the new text.
std::string FinalTarget(std::string path, std::optional<Failure>& failure) {
    for (int hop = 0; hop <= kLinkHops; ++hop) {
        struct stat st {};
        // Whatever stops the walk (no such file, a folder that cannot be read) stops the save
        // too, where opening beside it says why.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::optional<std::string> text = LinkText(path, st.st_size);
        if (!text) {
            failure = Failure{errno};
            return path;
        }
        path = text->starts_with('/') ? *text : Beside(path, *text);
    }
    failure = Failure{ELOOP};
    return path;
}

// A short hidden name, so that beside a name as long as the folder takes there is still room.
std::string TemporaryName(std::random_device& random) {
    char name[32];
    std::snprintf(name, sizeof name, ".lumbrel-%08x.part", static_cast<unsigned>(random()));
    return name;
}

// A new file of its own beside `target`, created only if no file has its name; `mode` before
// the umask.
int CreateBeside(const std::string& target, mode_t mode, std::string& temporary,
                 std::optional<Failure>& failure) {
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = Beside(target, TemporaryName(random));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    failure = Failure{errno};
    temporary.clear();
    return -1;
}

void WriteAll(int fd, std::string_view text, std::optional<Failure>& failure) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            failure = Failure{errno};
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The old file's owner, group and mode on the new one. Only the superuser may give a file to
// another user, and only to a group of one's own: what cannot be kept is let go, as editors
// do, but then the rights that belonged to the old owner or group are not lent to the saver's.
void KeepOwnerAndMode(int fd, const struct stat& old, std::optional<Failure>& failure) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        failure = Failure{errno};
        return;
    }
    bool ownerKept = now.st_uid == old.st_uid;
    bool groupKept = now.st_gid == old.st_gid;
    if (!ownerKept || !groupKept) {
        if (::fchown(fd, old.st_uid, old.st_gid) == 0) {
            ownerKept = groupKept = true;
        } else if (errno != EPERM) {
            failure = Failure{errno};
            return;
        } else if (!groupKept) {
            groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        }
    }
    mode_t mode = old.st_mode & 07777;
    if (!ownerKept) mode &= ~S_ISUID;
    if (!groupKept) mode = (mode & ~(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);
    if (::fchmod(fd, mode) != 0) failure = Failure{errno};
}

// Every byte and the old file's rights on disk, then the file closed; the first failure wins.
void FinishTemporary(int fd, std::string_view text, const std::optional<struct stat>& old,
                     std::optional<Failure>& failure) {
    WriteAll(fd, text, failure);
    if (!failure && old) KeepOwnerAndMode(fd, *old, failure);
    if (!failure && ::fsync(fd) != 0) failure = Failure{errno};
    if (::close(fd) != 0 && !failure) failure = Failure{errno};
}

// The regular file at `target` whose rights the new one takes, if there is one.
std::optional<struct stat> OldFile(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view text, std::string& reason) {
    std::optional<Failure> failure;
    const std::string target = FinalTarget(path, failure);
    const std::optional<struct stat> old = failure ? std::nullopt : OldFile(target);
    // An old file may be private: the new text is the saver's alone until the old file's rights
    // are on it. A new file takes the usual rights, the umask's.
    const mode_t creationMode = old ? S_IRUSR | S_IWUSR : 0666;
    std::string temporary;
    const int fd = failure ? -1 : CreateBeside(target, creationMode, temporary, failure);
    if (fd >= 0) FinishTemporary(fd, text, old, failure);
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = Failure{errno};
    if (!failure) return true;
    reason = std::strerror(failure->error);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return false;
}
