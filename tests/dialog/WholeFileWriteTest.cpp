// WriteWholeFile on real files in a folder of its own: links saved through, an old file's mode
// and owner kept, names up to the folder's limit, and failures that leave the folder as it was.

#include "WholeFileWrite.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Debian's unprivileged user, for the checks a superuser would pass straight through.
constexpr uid_t kNobody = 65534;
// Used both as the group that AsUnprivileged switches to and as the owner-group given to files in
// the chown tests.
constexpr gid_t kNogroup = 65534;

// A file that can't be opened reads as an empty text, the same as an empty file, so a check
// against "" needs NamesIn beside it to show that the file exists.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is in the file before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

// Every name in the folder, so that a test sees a file left behind whatever its name.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no set order; sorting lets tests compare with a literal
    // list, which must itself be in sorted order.
    std::sort(names.begin(), names.end());
    return names;
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    // lstat describes a link itself, not its target. If it fails, the test is marked failed and
    // the zeroed struct is returned.
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t ModeOf(const fs::path& path) {
    // The mask keeps the nine permission bits plus set-user-ID, set-group-ID and sticky, and drops
    // the file type, so results compare directly with chmod values.
    return StatOf(path).st_mode & 07777;
}

// The superuser passes every permission check; a folder that refuses a save refuses it only
// to another user, so a test run as root acts as nobody, of no group but nogroup, for the save.
class AsUnprivileged {
public:
    AsUnprivileged() {
        // An ordinary user is already refused what the tests need refused; m_wasRoot stays false
        // and the destructor then does nothing.
        if (::geteuid() != 0) return;
        m_wasRoot = true;
        // The first getgroups call, with size 0, only returns the count; the second fills the
        // vector, which is then cut to the number really written.
        m_groups.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        m_groups.resize(static_cast<std::size_t>(
            ::getgroups(static_cast<int>(m_groups.size()), m_groups.data())));
        m_gid = ::getegid();
        // The user id must change last: setgroups and setegid need the superuser's rights, which
        // are gone once the effective user is nobody.
        EXPECT_EQ(::setgroups(0, nullptr), 0);
        EXPECT_EQ(::setegid(kNogroup), 0);
        EXPECT_EQ(::seteuid(kNobody), 0);
    }
    ~AsUnprivileged() {
        if (!m_wasRoot) return;
        // The reverse order of the constructor: the effective user becomes root first, since
        // restoring the group and the group list needs that right. seteuid changed only the
        // effective id, which is what leaves the way back open.
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(m_gid), 0);
        EXPECT_EQ(::setgroups(m_groups.size(), m_groups.data()), 0);
    }
    // A copy would restore the ids a second time, perhaps in the middle of another object's scope.
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

private:
    std::vector<gid_t> m_groups;
    gid_t m_gid = 0;
    bool m_wasRoot = false;
};

// Sets the umask for one scope. The umask belongs to the whole process, so it has to be put back
// before another test makes files.
class ProcessUmask {
public:
    // umask sets the new mask and returns the previous one in a single call, which is the value
    // the destructor needs.
    explicit ProcessUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ProcessUmask() { ::umask(m_old); }
    ProcessUmask(const ProcessUmask&) = delete;
    ProcessUmask& operator=(const ProcessUmask&) = delete;

private:
    mode_t m_old;
};

// A file size limit, so that a write fails part way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write fails with EFBIG instead and the code under test gets to handle it.
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again even without superuser rights.
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // The signal gets its old handling back only after the limit is lifted, so no write meets
        // the low limit with the default action in force.
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = SIG_DFL;
};

class WholeFileWriteTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "whole-file-write-XXXXXX";
        // mkdtemp replaces the six X characters in the string itself, so pattern holds the real
        // folder name only after this call. The folder is made with mode 0700, which is why it is
        // opened up below.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Open to everyone, so that nobody can reach the folders a test makes in it.
        fs::permissions(m_folder, fs::perms::all);
    }
    void TearDown() override {
        std::error_code ignored;
        // The iterator enters a folder only when it moves on, after the loop body, so a folder
        // that a test made read-only is opened before its contents are visited and removed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder, ignored))
            if (entry.is_directory(ignored)) fs::permissions(entry.path(), fs::perms::all, ignored);
        fs::remove_all(m_folder, ignored);
    }

    const fs::path& Folder() const { return m_folder; }

    fs::path MakeFolder(const std::string& name) const {
        const fs::path folder = m_folder / name;
        fs::create_directory(folder);
        // Set separately because the mode given at creation is cut by the umask, while this call
        // sets exactly 0777.
        fs::permissions(folder, fs::perms::all);
        return folder;
    }

    // Success has two signs, a true result and a reason that is still empty. The expectations
    // don't stop the caller, so its later checks of the files run as well.
    static void ExpectSaved(const fs::path& path, const std::string& text) {
        std::string reason;
        EXPECT_TRUE(WriteWholeFile(path.string(), text, reason)) << path << ": " << reason;
        EXPECT_EQ(reason, "");
    }

private:
    fs::path m_folder;
};

TEST_F(WholeFileWriteTest, NewFileHasTheTextAndTheUsualModeAndNothingElseIsLeft) {
    // The expected mode is 0666 without the mask's bits: 022 gives 0644, 077 gives 0600 and 0
    // gives 0666.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        SCOPED_TRACE(mask);
        const fs::path folder = MakeFolder("umask-" + std::to_string(mask));
        // Made after MakeFolder and destroyed at the end of each round, so each mask starts from
        // the process's own umask.
        const ProcessUmask newFileMask(mask);
        ExpectSaved(folder / "dial.svg", "<svg/>\n");
        EXPECT_EQ(ReadText(folder / "dial.svg"), "<svg/>\n");
        EXPECT_EQ(ModeOf(folder / "dial.svg"), 0666 & ~mask);
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"dial.svg"});
    }
}

TEST_F(WholeFileWriteTest, OldFileIsReplacedWhole) {
    const fs::path path = Folder() / "dial.svg";
    // The old text is much longer than the new one, so a save that wrote over it without cutting
    // the file would leave a tail of "o" characters.
    WriteText(path, std::string(10000, 'o'));
    ExpectSaved(path, "new");
    EXPECT_EQ(ReadText(path), "new");
    // An empty text is a valid save: it must leave an empty file, not be refused or skipped.
    ExpectSaved(path, "");
    EXPECT_EQ(ReadText(path), "");
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"dial.svg"});
}

struct LinkCase {
    const char* what;
    // The link's text, written in the folder "links"; the file "real/dial.svg" is the target.
    const char* linkText;
};

// GoogleTest finds this overload by argument type and prints the case's name in messages instead
// of the struct's raw bytes.
void PrintTo(const LinkCase& link, std::ostream* out) {
    *out << link.what;
}

class WholeFileWriteLinkTest : public WholeFileWriteTest,
                               public testing::WithParamInterface<LinkCase> {};

TEST_P(WholeFileWriteLinkTest, SavesWhereTheLinkPointsAndTheLinkStays) {
    const fs::path links = MakeFolder("links");
    const fs::path real = MakeFolder("real");
    WriteText(real / "dial.svg", "old");
    fs::create_symlink(real / "dial.svg", Folder() / "absolute");
    // The folder's path is known only at run time, so "@absolute" stands in the table for it. That
    // case makes a chain: links/dial.svg points to the link "absolute", which points to
    // real/dial.svg.
    const std::string linkText = std::string(GetParam().linkText) == "@absolute"
                                     ? (Folder() / "absolute").string()
                                     : GetParam().linkText;
    fs::create_symlink(linkText, links / "dial.svg");

    ExpectSaved(links / "dial.svg", "new");

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(links / "dial.svg")));
    // The link's text must be unchanged, not just its target: a link rebuilt with a resolved path
    // would fail here.
    EXPECT_EQ(fs::read_symlink(links / "dial.svg").string(), linkText);
    EXPECT_EQ(ReadText(real / "dial.svg"), "new");
    EXPECT_EQ(NamesIn(links), std::vector<std::string>{"dial.svg"});
    // Both folders are listed, since a leftover temporary file could lie beside the link or beside
    // the target.
    EXPECT_EQ(NamesIn(real), std::vector<std::string>{"dial.svg"});
}

INSTANTIATE_TEST_SUITE_P(Links, WholeFileWriteLinkTest,
                         testing::Values(LinkCase{"relative", "../real/dial.svg"},
                                         LinkCase{"relative_with_dot", "./../real/./dial.svg"},
                                         LinkCase{"chain_of_two", "@absolute"}),
                         [](const testing::TestParamInfo<LinkCase>& named) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must be unique, so each "what" has to follow that
                             // rule.
                             return std::string(named.param.what);
                         });

// The temporary file goes beside the target: the link's own folder may not take one.
TEST_F(WholeFileWriteTest, LinkInAFolderThatTakesNoNewFileSavesIntoTheTargetsFolder) {
    const fs::path links = MakeFolder("links");
    const fs::path real = MakeFolder("real");
    WriteText(real / "dial.svg", "old");
    fs::permissions(real / "dial.svg", fs::perms::all);
    fs::create_symlink("../real/dial.svg", links / "dial.svg");
    // Mode 0555: the folder can be listed and passed through, but no name can be added to it or
    // replaced in it.
    fs::permissions(links, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    {
        // The block ends the switch of user before the checks, so they and TearDown run as the
        // original user.
        const AsUnprivileged nobody;
        ExpectSaved(links / "dial.svg", "new");
    }
    EXPECT_EQ(ReadText(real / "dial.svg"), "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(links / "dial.svg")));
}

TEST_F(WholeFileWriteTest, DanglingLinkSavesANewFileWhereItPoints) {
    const ProcessUmask newFileMask(022);
    // The link's text is relative, so it is resolved from the link's own folder and the new file
    // appears there as made.svg.
    fs::create_symlink("made.svg", Folder() / "dial.svg");
    ExpectSaved(Folder() / "dial.svg", "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Folder() / "dial.svg")));
    EXPECT_EQ(ReadText(Folder() / "made.svg"), "new");
    EXPECT_EQ(ModeOf(Folder() / "made.svg"), 0644u);
    EXPECT_EQ(NamesIn(Folder()), (std::vector<std::string>{"dial.svg", "made.svg"}));
}

struct RefusedLinkCase {
    const char* what;
    const char* linkText;
    const char* reason;
};

void PrintTo(const RefusedLinkCase& link, std::ostream* out) {
    *out << link.what;
}

class WholeFileWriteRefusedLinkTest : public WholeFileWriteTest,
                                      public testing::WithParamInterface<RefusedLinkCase> {};

TEST_P(WholeFileWriteRefusedLinkTest, LeavesTheLinksAsTheyWere) {
    fs::create_symlink(GetParam().linkText, Folder() / "dial.svg");
    // With the case "loop.svg" the two links point at each other; in the other case this one is
    // just a second link that must survive.
    fs::create_symlink("dial.svg", Folder() / "loop.svg");
    std::string reason;
    EXPECT_FALSE(WriteWholeFile((Folder() / "dial.svg").string(), "new", reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(fs::read_symlink(Folder() / "dial.svg").string(), GetParam().linkText);
    EXPECT_EQ(NamesIn(Folder()), (std::vector<std::string>{"dial.svg", "loop.svg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Links, WholeFileWriteRefusedLinkTest,
    testing::Values(RefusedLinkCase{"into_a_missing_folder", "missing/made.svg",
                                    "No such file or directory"},
                    RefusedLinkCase{"in_a_loop", "loop.svg", "Too many levels of symbolic links"}),
    [](const testing::TestParamInfo<RefusedLinkCase>& named) {
        return std::string(named.param.what);
    });

TEST_F(WholeFileWriteTest, OldFilesModeIsKept) {
    const ProcessUmask newFileMask(022);
    // 0444 is a file that even its owner may not open for writing; the save must still replace it
    // and leave it read-only.
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}, mode_t{0444}}) {
        SCOPED_TRACE(mode);
        const fs::path path = Folder() / ("dial-" + std::to_string(mode) + ".svg");
        WriteText(path, "old");
        // chmod ignores the umask, so the old file gets exactly the listed mode whatever WriteText
        // created it with.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ExpectSaved(path, "new");
        EXPECT_EQ(ReadText(path), "new");
        EXPECT_EQ(ModeOf(path), mode);
    }
}

TEST_F(WholeFileWriteTest, OldFilesOwnerAndGroupAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    const fs::path path = Folder() / "dial.svg";
    WriteText(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ExpectSaved(path, "new");
    const struct stat st = StatOf(path);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Another's file in a folder the saver may write to: the saver can give the new file neither
// to the old owner nor to the old group, and saves all the same, without lending the old
// owner's set-user-ID or the old group's rights to itself.
TEST_F(WholeFileWriteTest, OwnerAndGroupThatCannotBeKeptDoNotStopTheSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    const fs::path path = Folder() / "dial.svg";
    WriteText(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
    // Set after chown, because a change of owner can clear the set-user-ID and set-group-ID bits.
    ASSERT_EQ(::chmod(path.c_str(), 06775), 0);
    {
        const AsUnprivileged nobody;
        ExpectSaved(path, "new");
    }
    EXPECT_EQ(ReadText(path), "new");
    const struct stat st = StatOf(path);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    // From 06775 the two set-ID bits go, and the group's 7 becomes 5, the rights that others had,
    // because the group is now nogroup: 0755 remains.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST_F(WholeFileWriteTest, NamesUpToTheFoldersLimitSave) {
    const long nameMax = ::pathconf(Folder().c_str(), _PC_NAME_MAX);
    // Also stops the test when pathconf returns -1, which would make the lengths below
    // meaningless.
    ASSERT_GE(nameMax, 16);
    // With a limit of 255 the lengths are 249, 254 and 255. A temporary name made by adding a
    // suffix to names this long could pass the limit.
    for (const long length : {nameMax - 6, nameMax - 1, nameMax}) {
        SCOPED_TRACE(length);
        const fs::path folder = MakeFolder("length-" + std::to_string(length));
        const std::string name(static_cast<std::size_t>(length), 'd');
        ExpectSaved(folder / name, "first");
        // The first save makes the file and the second replaces it, so both paths are tried at
        // each length.
        ExpectSaved(folder / name, "second");
        EXPECT_EQ(ReadText(folder / name), "second");
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{name});
    }
}

TEST_F(WholeFileWriteTest, NameOverTheFoldersLimitIsRefused) {
    const long nameMax = ::pathconf(Folder().c_str(), _PC_NAME_MAX);
    std::string reason;
    EXPECT_FALSE(WriteWholeFile(
        (Folder() / std::string(static_cast<std::size_t>(nameMax) + 1, 'd')).string(), "new",
        reason));
    EXPECT_EQ(reason, "File name too long");
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{});
}

TEST_F(WholeFileWriteTest, FailedSaveIntoAReadOnlyFolderLeavesNothing) {
    const fs::path folder = MakeFolder("read-only");
    WriteText(folder / "old.svg", "old");
    // The old file itself is writable by everyone, so the refusal below can come only from the
    // folder's mode.
    fs::permissions(folder / "old.svg", fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // One name is new and one exists: without the right to add names to the folder, neither may be
    // saved, and old.svg must not be overwritten in place.
    for (const char* name : {"new.svg", "old.svg"}) {
        SCOPED_TRACE(name);
        std::string reason;
        {
            const AsUnprivileged nobody;
            EXPECT_FALSE(WriteWholeFile((folder / name).string(), "new", reason));
        }
        EXPECT_EQ(reason, "Permission denied");
        EXPECT_EQ(ReadText(folder / "old.svg"), "old");
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"old.svg"});
    }
}

TEST_F(WholeFileWriteTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const fs::path path = Folder() / "dial.svg";
    WriteText(path, "old");
    std::string reason;
    {
        // The text is 100000 bytes, so at most the first 4096 can be written before the write
        // fails with EFBIG, whose message is checked below.
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(WriteWholeFile(path.string(), std::string(100000, 'n'), reason));
    }
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"dial.svg"});
}

TEST_F(WholeFileWriteTest, FailedRenameLeavesNoTemporaryFile) {
    // The target name is taken by a folder, and a plain file can't be renamed over a folder:
    // rename fails with EISDIR.
    const fs::path taken = MakeFolder("dial.svg");
    WriteText(taken / "inside", "kept");
    std::string reason;
    EXPECT_FALSE(WriteWholeFile(taken.string(), "new", reason));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_EQ(ReadText(taken / "inside"), "kept");
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"dial.svg"});
}

}  // namespace
