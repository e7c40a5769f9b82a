#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "technic/WholeFileRead.h"
#include "tests/support/TempDir.h"

namespace {

// What a whole-file read tells: only a file that is not there is absent.
TEST(WholeFileRead, TellsAbsenceFromAFileThatCannotBeRead)
{
    TempDir dir;
    const std::string bytes("(1,2)\0(3,4)", 11);
    dir.writeFile("/f", bytes);
    dir.writeFile("/empty", "");
    dir.writeFile("/long", std::string(100, 'x'));
    std::filesystem::create_directory(dir.under("/folder"));
    const struct {
        const char* path;
        WholeFileRead::Result result;
        std::string text;
    } cases[] = {
        {"/f", WholeFileRead::Result::Read, bytes},
        {"/empty", WholeFileRead::Result::Read, ""},
        {"/missing", WholeFileRead::Result::Absent, "before"},
        {"/missing/below", WholeFileRead::Result::Absent, "before"},
        // A name that is not a folder, a folder: there or perhaps there.
        {"/f/below", WholeFileRead::Result::Unopened, "before"},
        {"/folder", WholeFileRead::Result::Unopened, "before"},
        {"/long", WholeFileRead::Result::Failed, "before"},
    };
    for (const auto& c : cases) {
        std::string text = "before";
        EXPECT_EQ(WholeFileRead::read(dir.under(c.path), text, 99), c.result) << c.path;
        EXPECT_EQ(text, c.text) << c.path;
    }
}

// A read that fails says why in errno: what the open met, or a file longer
// than the read takes.
TEST(WholeFileRead, SaysWhyAReadFailed)
{
    TempDir dir;
    dir.writeFile("/f", "12");
    dir.writeFile("/long", std::string(100, 'x'));
    std::filesystem::create_directory(dir.under("/folder"));
    const struct {
        const char* path;
        WholeFileRead::Result result;
        int error;
    } cases[] = {
        {"/missing", WholeFileRead::Result::Absent, ENOENT},
        {"/f/below", WholeFileRead::Result::Unopened, ENOTDIR},
        {"/folder", WholeFileRead::Result::Unopened, EINVAL},
        {"/long", WholeFileRead::Result::Failed, EFBIG},
    };
    for (const auto& c : cases) {
        std::string text;
        errno = 0;
        EXPECT_EQ(WholeFileRead::read(dir.under(c.path), text, 99), c.result) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
    }
}

}  // namespace
