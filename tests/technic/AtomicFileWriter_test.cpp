#include "technic/AtomicFileWriter.h"

#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended (and was reaped).
long endedProcessId()
{
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    return static_cast<long>(pid);
}

// A replacement cut short by a kill leaves its new file; the next
// replacement of that file removes it, and only such leftovers.
TEST(AtomicFileWriter, LeftoversOfInterruptedSavesAreRemoved)
{
    TempDir dir;
    const std::string ended = std::to_string(endedProcessId());
    const std::string self = std::to_string(static_cast<long>(getpid()));
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"f.xml.tmp." + ended + ".0", true},     // of a process that has ended
        {"f.xml.tmp." + ended + ".17", true},
        {"f.xml.tmp." + self + ".9999", true},   // this id, not in use: an earlier boot's process
        {"f.xml.tmp.1.0", false},                // of a process that runs
        {"f.xml.tmp." + ended, false},           // not of the form
        {"f.xml.tmp." + ended + ".", false},
        {"f.xml.tmp." + ended + ".1x", false},
        {"f.xml.tmpx." + ended + ".1", false},
        {"g.xml.tmp." + ended + ".1", false},    // another file's
        {"f.xml.bak", false},
    };
    for (const Case& c : cases) {
        dir.writeFile("/" + c.name, "partial");
    }
    ::mkdir(dir.under("/f.xml.tmp." + ended + ".5").c_str(), 0755);  // not a file

    ASSERT_TRUE(AtomicFileWriter::replaceFile(dir.under("/f.xml"), "<Root />\n"));
    EXPECT_EQ(dir.readFile("/f.xml"), "<Root />\n");
    for (const Case& c : cases) {
        EXPECT_EQ(dir.exists("/" + c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(dir.exists("/f.xml.tmp." + ended + ".5"));

    // Called on its own (the driver does, at its start) it does the same.
    dir.writeFile("/g.xml.tmp." + self + ".4", "partial");
    AtomicFileWriter::removeStaleTemporaries(dir.under("/g.xml"));
    EXPECT_FALSE(dir.exists("/g.xml.tmp." + self + ".4"));
    EXPECT_FALSE(dir.exists("/g.xml.tmp." + ended + ".1"));
    EXPECT_TRUE(dir.exists("/f.xml.tmp.1.0"));
}

// Runs fwatomicwrite (the atomic writer and the folder maker in a program of
// their own) with these arguments under the file-call shim with these
// settings; its exit status, -1 when it did not exit.
int runUnderShim(const std::string& root, const std::vector<std::string>& args, const std::vector<std::string>& settings)
{
    return runChildUnderShim(FW_FILE_SHIM, root, FW_ATOMIC_WRITE, args, settings);
}

// A replacement whose sync of the file or of its folder fails: a failed
// folder sync is a failed save (the new text is in place, but a power cut
// may bring the old one back), except where the file system cannot sync a
// folder at all (EINVAL).
TEST(AtomicFileWriter, FailedFolderSyncIsAFailedSave)
{
    struct Case {
        const char* label;
        const char* kind;  // the shim's kind of the failing sync
        int error;
        bool saved;
        const char* text;  // the file's text afterwards
    };
    const Case cases[] = {
        {"nothing fails", "", 0, true, "new"},
        {"the folder's sync fails (EIO)", "syncdir", EIO, false, "new"},
        {"the folder cannot be synced at all (EINVAL)", "syncdir", EINVAL, true, "new"},
        {"the file's sync fails (EIO)", "fsync", EIO, false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.writeFile("/f.xml", "old");
        const std::vector<std::string> settings = {std::string("FW_SHIM_FAIL_CALLS=") + c.kind, "FW_SHIM_FAIL_AT=1",
                                                   "FW_SHIM_FAIL_ERRNO=" + std::to_string(c.error)};
        EXPECT_EQ(runUnderShim(dir.path(), {dir.under("/f.xml"), "new"}, settings), c.saved ? 0 : 1);
        EXPECT_EQ(dir.readFile("/f.xml"), c.text);
        // No new file is left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
                  1);
    }
}

// A folder made where the sync of its parent fails: its entry may be gone
// after a power cut, with every file saved in it, so it does not count as
// made (it is there all the same). A file system that cannot sync a folder
// at all makes it as usual.
TEST(AtomicFileWriter, FolderWhoseParentSyncFailsIsNotMade)
{
    struct Case {
        const char* label;
        int error;  // of the first folder sync (0: none fails)
        bool made;
    };
    const Case cases[] = {
        {"nothing fails", 0, true},
        {"the parent's sync fails (EIO)", EIO, false},
        {"the parent cannot be synced at all (EINVAL)", EINVAL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const std::vector<std::string> settings = {c.error == 0 ? "FW_SHIM_FAIL_CALLS=" : "FW_SHIM_FAIL_CALLS=syncdir",
                                                   "FW_SHIM_FAIL_AT=1",
                                                   "FW_SHIM_FAIL_ERRNO=" + std::to_string(c.error)};
        EXPECT_EQ(runUnderShim(dir.path(), {"--mkdir", dir.under("/a/b")}, settings), c.made ? 0 : 1);
        struct stat info;
        EXPECT_EQ(::stat(dir.under("/a/b").c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
    }
    // A folder that is there already is not made again: nothing to sync.
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.under("/a").c_str(), 0755), 0);
    EXPECT_EQ(runUnderShim(dir.path(), {"--mkdir", dir.under("/a")},
                           {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1",
                            "FW_SHIM_FAIL_ERRNO=" + std::to_string(EIO)}),
              0);
}

// A new file written beside its file leaves that file as it was until it
// is put in place; one discarded leaves nothing; one still beside its file
// is in use, so that a replacement of the file meanwhile keeps it.
TEST(AtomicFileWriter, ANewFileWrittenBesideIsPutInPlaceOrDiscarded)
{
    TempDir dir;
    const std::string path = dir.under("/f.cfg");
    dir.writeFile("/f.cfg", "old");
    std::string first;
    ASSERT_TRUE(AtomicFileWriter::writeBeside(path, "new", first));
    EXPECT_EQ(dir.readFile("/f.cfg"), "old");
    EXPECT_EQ(dir.readFile(first.substr(dir.path().size())), "new");
    std::string second;
    ASSERT_TRUE(AtomicFileWriter::writeBeside(path, "other", second));
    EXPECT_NE(first, second);
    // In use: another replacement of the file removes neither.
    ASSERT_TRUE(AtomicFileWriter::replaceFile(path, "between"));
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
    ASSERT_TRUE(AtomicFileWriter::putInPlace(first, path));
    EXPECT_EQ(dir.readFile("/f.cfg"), "new");
    EXPECT_FALSE(std::filesystem::exists(first));
    AtomicFileWriter::discard(second);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              1);
    // A rename that fails leaves the new file for another try.
    std::string third;
    ASSERT_TRUE(AtomicFileWriter::writeBeside(path, "third", third));
    EXPECT_FALSE(AtomicFileWriter::putInPlace(third, dir.under("/no-such-folder/f.cfg")));
    EXPECT_TRUE(std::filesystem::exists(third));
    AtomicFileWriter::discard(third);
    EXPECT_EQ(dir.readFile("/f.cfg"), "new");
}

}  // namespace
