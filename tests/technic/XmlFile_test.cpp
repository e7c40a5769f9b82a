#include "technic/XmlFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/PipeWatch.h"
#include "tests/support/TempDir.h"
#include "tests/technic/DirectoryEntries.h"

namespace {

TEST(XmlFile, ReadFileReturnsEveryByteOrFailsWithoutTouchingTheText)
{
    TempDir dir;
    const std::string withZero("<a>x</a>\0tail", 13);
    dir.writeFile("/zero.xml", withZero);
    dir.writeFile("/empty.xml", "");

    std::string text;
    ASSERT_TRUE(XmlFile::readFile(dir.under("/zero.xml"), text));
    EXPECT_EQ(withZero, text);

    struct Case {
        const char* name;
        std::string path;
    } failing[] = {
        {"empty file", dir.under("/empty.xml")},
        {"missing file", dir.under("/missing.xml")},
        {"directory", dir.path()},
        {"empty path", ""},
    };
    for (const Case& c : failing) {
        std::string kept = "unchanged";
        EXPECT_FALSE(XmlFile::readFile(c.path, kept)) << c.name;
        EXPECT_EQ("unchanged", kept) << c.name;
    }
}

// What a whole-file read finds: only ENOENT (or a file where a folder of the
// path should be) is absence; a lookup that fails otherwise is a file that
// cannot be read; a folder or a named pipe is no file; the text is set only
// when the file was read.
TEST(XmlFile, ReadWholeFileSaysWhatItFound)
{
    TempDir dir;
    dir.writeFile("/a.xml", "<a/>");
    dir.writeFile("/empty.xml", "");
    ASSERT_EQ(::mkfifo(dir.under("/pipe.xml").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("loop", dir.under("/loop").c_str()), 0);
    using S = XmlFile::ReadState;
    const struct {
        const char* name;
        std::string path;
        S state;
        int error;  // errno after anything but Read (0: not looked at)
    } cases[] = {
        {"a file", dir.under("/a.xml"), S::Read, 0},
        {"nothing there", dir.under("/missing.xml"), S::Absent, ENOENT},
        {"a file where a folder should be", dir.under("/a.xml/b.xml"), S::Absent, ENOTDIR},
        {"empty", dir.under("/empty.xml"), S::Empty, 0},
        {"a folder", dir.path(), S::NotAFile, EINVAL},
        {"a named pipe", dir.under("/pipe.xml"), S::NotAFile, EINVAL},
        {"a folder that links to itself", dir.under("/loop/a.xml"), S::Unreadable, ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "unchanged";
        errno = 0;
        EXPECT_EQ(XmlFile::readWholeFile(c.path, text), c.state);
        if (c.error != 0) {
            EXPECT_EQ(errno, c.error);
        }
        EXPECT_EQ(text, c.state == S::Read ? "<a/>" : "unchanged");
    }
}

// Only a regular file is read: a named pipe without a writer, or a link to
// one, fails at once, never waiting for a writer, and so does a device.
TEST(XmlFile, ReadFileNeverWaitsOnAPipe)
{
    TempDir dir;
    const std::string pipe = dir.under("/pipe.xml");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(::symlink(pipe.c_str(), dir.under("/link.xml").c_str()), 0);
    for (const std::string& path : {pipe, dir.under("/link.xml"), std::string("/dev/null")}) {
        std::string kept = "unchanged";
        bool read = true;
        EXPECT_TRUE(endsWithoutAWriter(pipe, [&] { read = XmlFile::readFile(path, kept); })) << path;
        EXPECT_FALSE(read) << path;
        EXPECT_EQ("unchanged", kept) << path;
    }
    struct stat info;
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(XmlFile, WriteFileReplacesTheWholeContentAndKeepsTheMode)
{
    TempDir dir;
    const std::string path = dir.under("/cfg.xml");

    ASSERT_TRUE(XmlFile::writeFile(path, std::string("first\r\nline\0x", 13)));
    EXPECT_EQ(std::string("first\r\nline\0x", 13), readWholeFile(path));

    ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
    ASSERT_TRUE(XmlFile::writeFile(path, "2"));
    EXPECT_EQ("2", readWholeFile(path));
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);

    ASSERT_TRUE(XmlFile::writeFile(path, ""));
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0, st.st_size);

    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(std::set<std::string>{"cfg.xml"}, directoryEntries(dir.path()));
}

TEST(XmlFile, FailedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    dir.writeFile("/cfg.xml", "old content");
    dir.writeFile("/sub/keep.txt", "k");
    const std::string path = dir.under("/cfg.xml");

    // A missing directory, and a directory where the file should be.
    EXPECT_FALSE(XmlFile::writeFile(dir.under("/nodir/cfg.xml"), "x"));
    EXPECT_FALSE(XmlFile::writeFile(dir.under("/sub"), "x"));
    EXPECT_EQ("k", dir.readFile("/sub/keep.txt"));

    // A disk that fills up part way: the file-size limit stands in for it.
    const std::string big(64 * 1024, 'n');
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(XmlFile::writeFile(path, big) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "a short write was reported as success";

    EXPECT_EQ("old content", readWholeFile(path));
    EXPECT_EQ((std::set<std::string>{"cfg.xml", "sub"}), directoryEntries(dir.path()));
}

}  // namespace
