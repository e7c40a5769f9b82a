#include "technic/DVFile.h"
#include "technic/DiskManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::wstring widen(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// Restores the C type locale when the test ends.
class CtypeLocale {
public:
    explicit CtypeLocale(const char* name) : m_old(std::setlocale(LC_CTYPE, nullptr))
    {
        m_ok = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CtypeLocale() { std::setlocale(LC_CTYPE, m_old.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

}  // namespace

TEST(DVFile, FlagsTranslateToModes)
{
    const struct {
        unsigned int flags;
        const char* mode;  // null: refused
    } cases[] = {
        {1, "rb"},    {33, "rb"},    {65, "rb"},   {97, "rb"},   {2, "ab"},     {34, "ab"},   {66, "wb"},
        {98, "wb"},   {4, "r+b"},    {68, "r+b"},  {36, "a+b"},  {100, "w+b"},  {9, "rb"},    {130, "ab"},
        {4 | 16, "r+b"}, {0, nullptr}, {32, nullptr}, {64, nullptr}, {96, nullptr}, {8 | 16 | 128, nullptr},
        {3, nullptr}, {5, nullptr},  {6, nullptr}, {7, nullptr}, {35, nullptr}, {70, nullptr},
    };
    for (const auto& c : cases) {
        char mode[4] = {'x', 'x', 'x', 'x'};
        wchar_t wideMode[5] = {L'x', L'x', L'x', L'x', L'x'};
        const unsigned char flags = static_cast<unsigned char>(c.flags);
        EXPECT_EQ(DVFile::getOpenMode(flags, mode), c.mode != nullptr) << c.flags;
        EXPECT_EQ(DVFile::getOpenModeW(flags, wideMode), c.mode != nullptr) << c.flags;
        if (c.mode != nullptr) {
            EXPECT_STREQ(mode, c.mode) << c.flags;
            EXPECT_EQ(std::wstring(wideMode), widen(c.mode)) << c.flags;
        }
    }
}

TEST(DVFile, OpenFlagsActOnRealFiles)
{
    TempDir dir;
    const struct {
        unsigned int flags;
        bool existsBefore;
        bool opens;
        const char* contentAfter;  // after writing "new" when open; null: the file must not exist
    } cases[] = {
        {2, true, true, "old-contentnew"},     // write alone appends
        {34, false, true, "new"},      // created when missing
        {98, true, true, "new"},       // emptied
        {66, false, true, "new"},
        {100, true, true, "new"},
        {36, true, true, "old-contentnew"},
        {36, false, true, "new"},
        {4, false, false, nullptr},    // read-write needs the file
        {68, true, true, "new-content"},  // truncate has no effect without create
        {1, false, false, nullptr},
        {3, false, false, nullptr},    // refused without touching the file system
        {6, false, false, nullptr},
        {0, false, false, nullptr},
        {96, false, false, nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string device = "/f" + std::to_string(n++);
        const std::string path = dir.under(device);
        if (c.existsBefore) {
            dir.writeFile(device, "old-content");
        }
        DVFile file;
        ASSERT_EQ(file.open(path.c_str(), static_cast<unsigned char>(c.flags)), c.opens) << c.flags;
        if (c.opens) {
            char text[] = "new";
            EXPECT_EQ(file.write(text, 3), 3) << c.flags;
            EXPECT_TRUE(file.close());
        }
        if (c.contentAfter == nullptr) {
            EXPECT_FALSE(dir.exists(device)) << c.flags;
        } else {
            EXPECT_EQ(dir.readFile(device), c.contentAfter) << c.flags;
        }
    }
}

TEST(DVFile, ReadWriteLengthAndClose)
{
    TempDir dir;
    const std::string path = dir.under("/data.bin");

    DVFile idle;
    char buffer[16] = {0};
    EXPECT_EQ(idle.read(buffer, sizeof(buffer)), -1);
    EXPECT_EQ(idle.write(buffer, 1), -1);
    EXPECT_EQ(idle.writeData("x", 1), -1);
    EXPECT_EQ(idle.getLength(), -1);
    EXPECT_FALSE(idle.flush());
    EXPECT_TRUE(idle.close());
    EXPECT_TRUE(idle.close());

    DVFile out;
    ASSERT_TRUE(out.open(path.c_str(), DVFile::OPEN_WRITE | DVFile::OPEN_TRUNCATE));
    EXPECT_EQ(out.writeData(nullptr, 3), -1);
    EXPECT_EQ(out.writeData("abc\0def", 7), 7);
    // Only what has reached the file counts.
    EXPECT_EQ(out.getLength(), 0);
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(out.getLength(), 7);
    char readOnWriteOnly[4];
    EXPECT_EQ(out.read(readOnWriteOnly, 4), -1);
    EXPECT_TRUE(out.close());

    DVFile in;
    ASSERT_TRUE(in.open(path.c_str(), DVFile::OPEN_READ));
    EXPECT_EQ(in.getLength(), 7);
    EXPECT_EQ(in.read(nullptr, 4), -1);
    EXPECT_EQ(in.read(buffer, 4), 4);
    EXPECT_EQ(in.read(buffer + 4, 10), 3);
    EXPECT_EQ(std::memcmp(buffer, "abc\0def", 7), 0);
    EXPECT_EQ(in.read(buffer, 10), 0);
    EXPECT_EQ(in.read(buffer, 10), 0);
    char written[] = "x";
    EXPECT_EQ(in.write(written, 1), -1);

    // Opening again in the same object replaces the stream.
    ASSERT_TRUE(in.open(path.c_str(), DVFile::OPEN_READ));
    EXPECT_EQ(in.read(buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

TEST(DVFile, WideAndUtf8PathsAreNeverOpenedCut)
{
    TempDir dir;
    dir.writeFile("/plain.txt", "plain");

    DVFile file;
    EXPECT_TRUE(file.open(widen(dir.under("/plain.txt")).c_str(), DVFile::OPEN_READ));
    EXPECT_TRUE(file.open(dir.under("/plain.txt"), DVFile::OPEN_READ));
    EXPECT_FALSE(file.open(static_cast<const wchar_t*>(nullptr), DVFile::OPEN_READ));
    EXPECT_FALSE(file.open(static_cast<const char*>(nullptr), DVFile::OPEN_READ));
    EXPECT_FALSE(file.open(widen(dir.under("/plain.txt")).c_str(), 3));
    EXPECT_FALSE(file.open(dir.under("/plain.txt") + "\xFF", DVFile::OPEN_WRITE));
    EXPECT_FALSE(dir.exists("/plain.txt\xFF"));

    // A path of exactly 1023 bytes opens; one byte more is refused, and the
    // existing file named by its first 1023 bytes is left alone.
    std::string device;
    while (dir.path().size() + device.size() + 201 < 1000) {
        device += "/" + std::string(200, 'd');
    }
    device += "/" + std::string(1023 - dir.path().size() - device.size() - 1, 'f');
    dir.writeFile(device, "keep");
    const std::string longest = dir.under(device);
    ASSERT_EQ(longest.size(), 1023u);
    EXPECT_TRUE(file.open(widen(longest).c_str(), DVFile::OPEN_READ));
    EXPECT_FALSE(file.open(widen(longest + "x").c_str(), DVFile::OPEN_WRITE | DVFile::OPEN_TRUNCATE));
    EXPECT_FALSE(file.open(longest + "x", DVFile::OPEN_WRITE | DVFile::OPEN_TRUNCATE));
    file.close();
    EXPECT_EQ(dir.readFile(device), "keep");

    // A name the process's multibyte encoding cannot hold is refused, not mangled.
    const std::string utf8Name = "/caf\xC3\xA9.txt";
    {
        CtypeLocale ascii("C");
        ASSERT_TRUE(ascii.ok());
        EXPECT_FALSE(file.open(dir.under(utf8Name), DVFile::OPEN_WRITE));
        EXPECT_FALSE(dir.exists(utf8Name));
    }
    {
        CtypeLocale utf8("C.UTF-8");
        ASSERT_TRUE(utf8.ok());
        EXPECT_TRUE(file.open(dir.under(utf8Name), DVFile::OPEN_WRITE));
        EXPECT_TRUE(file.close());
        EXPECT_TRUE(dir.exists(utf8Name));
    }
}

TEST(DiskManager, ExistenceAndRemoval)
{
    TempDir dir;
    dir.writeFile("/sub/file.txt", "x");
    const std::string file = dir.under("/sub/file.txt");
    const std::string sub = dir.under("/sub");
    const std::string missing = dir.under("/missing");
    const struct {
        std::string path;
        bool exists;
    } cases[] = {{file, true}, {sub, true}, {missing, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DiskManager::isFileExist(c.path.c_str()), c.exists) << c.path;
        EXPECT_EQ(DiskManager::isDirExist(c.path.c_str()), c.exists) << c.path;
        EXPECT_EQ(DVFile::isExist(c.path.c_str()), c.exists) << c.path;
    }
    EXPECT_FALSE(DiskManager::isFileExist(nullptr));
    EXPECT_FALSE(DVFile::isExist(nullptr));

    EXPECT_TRUE(DiskManager::removeFile(file.c_str()));
    EXPECT_FALSE(DiskManager::isFileExist(file.c_str()));
    EXPECT_FALSE(DiskManager::removeFile(file.c_str()));
    EXPECT_FALSE(DiskManager::removeFile(nullptr));
}

TEST(DiskManager, LookupTakesOnlyNoSuchEntryForAbsence)
{
    TempDir dir;
    dir.writeFile("/sub/file.txt", "x");
    ASSERT_EQ(::symlink(dir.under("/nowhere").c_str(), dir.under("/dangling").c_str()), 0);
    using S = DiskManager::PathState;
    const struct {
        std::string path;
        S state;
        int error;
    } cases[] = {{dir.under("/sub/file.txt"), S::Present, 0},
                 {dir.under("/sub"), S::Present, 0},
                 {dir.under("/dangling"), S::Present, 0},
                 {dir.under("/sub/missing.txt"), S::Absent, ENOENT},
                 {dir.under("/missing/file.txt"), S::Absent, ENOENT},
                 // A file where a folder was: nothing tells what the flash holds under that name.
                 {dir.under("/sub/file.txt/inner.xml"), S::Unknown, ENOTDIR}};
    for (const auto& c : cases) {
        errno = 0;
        EXPECT_EQ(DiskManager::lookup(c.path.c_str()), c.state) << c.path;
        if (c.error != 0) {
            EXPECT_EQ(errno, c.error) << c.path;
        }
    }
    errno = 0;
    EXPECT_EQ(DiskManager::lookup(nullptr), S::Unknown);
    EXPECT_EQ(errno, EINVAL);
}

TEST(DiskManager, CreateDirBuildsEveryMissingLevel)
{
    TempDir dir;
    const mode_t oldMask = ::umask(022);
    const std::string deep = dir.under("/a/b/c");
    EXPECT_TRUE(DiskManager::createDir(deep.c_str()));
    for (const char* level : {"/a", "/a/b", "/a/b/c"}) {
        struct stat info;
        ASSERT_EQ(::stat(dir.under(level).c_str(), &info), 0) << level;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << level;
        EXPECT_EQ(info.st_mode & 0777, 0755u) << level;
    }
    // A directory made here is usable: something can be created inside it.
    dir.writeFile("/a/b/c/inside.txt", "x");
    EXPECT_TRUE(DiskManager::createDir(deep.c_str()));
    EXPECT_TRUE(DiskManager::createDir((dir.path() + "//a///b/d/").c_str()));
    EXPECT_TRUE(dir.exists("/a/b/d"));
    EXPECT_FALSE(DiskManager::createDir(nullptr));

    // A plain file in the way: the path cannot exist afterwards.
    dir.writeFile("/blocker", "x");
    EXPECT_FALSE(DiskManager::createDir(dir.under("/blocker/x").c_str()));

    // A relative path is created under the working directory, not under the root.
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    const bool relativeMade = DiskManager::createDir("rel/x");
    ASSERT_EQ(::chdir(previous), 0);
    ::umask(oldMask);
    EXPECT_TRUE(relativeMade);
    EXPECT_TRUE(dir.exists("/rel/x"));
    EXPECT_FALSE(DiskManager::isFileExist("/rel"));
}
