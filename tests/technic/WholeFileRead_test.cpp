#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "technic/WholeFileRead.h"
#include "tests/support/TempDir.h"

namespace {

// What a whole-file read tells: only a file that is not there is absent. A
// read that fails says why in errno: what the open met, or a file longer than
// the read takes.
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
        int error;  // errno after anything but Read (0: not looked at)
    } cases[] = {
        {"/f", WholeFileRead::Result::Read, bytes, 0},
        {"/empty", WholeFileRead::Result::Read, "", 0},
        {"/missing", WholeFileRead::Result::Absent, "before", ENOENT},
        {"/missing/below", WholeFileRead::Result::Absent, "before", ENOENT},
        // A name that is not a folder, a folder: there or perhaps there.
        {"/f/below", WholeFileRead::Result::Unopened, "before", ENOTDIR},
        {"/folder", WholeFileRead::Result::Unopened, "before", EINVAL},
        {"/long", WholeFileRead::Result::Failed, "before", EFBIG},
    };
    for (const auto& c : cases) {
        std::string text = "before";
        errno = 0;
        EXPECT_EQ(WholeFileRead::read(dir.under(c.path), text, 99), c.result) << c.path;
        if (c.error != 0) {
            EXPECT_EQ(errno, c.error) << c.path;
        }
        EXPECT_EQ(text, c.text) << c.path;
    }
}

}  // namespace
