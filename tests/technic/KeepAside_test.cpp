#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "technic/DiskManager.h"
#include "technic/KeepAside.h"
#include "tests/support/TempDir.h"

namespace {

// The search for a kept name passes over a name that is taken between the
// look at it and the step that puts the file there, and ends at a step that
// fails for another reason, naming that name.
TEST(KeepAside, FirstFreeNamePassesOverANameTakenMeanwhile)
{
    const struct {
        const char* label;
        int takenMeanwhile;  // the name number that an entry takes after its look (-1: none)
        int failAt;          // the name number whose step fails with EIO (-1: none)
        bool put;
        unsigned int n;
        const char* kept;
    } cases[] = {
        {"free at once", -1, -1, true, 0, "/f.kept"},
        {"the first taken meanwhile", 0, -1, true, 1, "/f.kept.1"},
        {"the first taken meanwhile, the next step fails", 0, 1, false, 1, nullptr},
        {"the first step fails", -1, 0, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.writeFile("/f", "damaged");
        const std::string file = dir.under("/f");
        unsigned int tried = 0;
        const auto secondNameAt = [&](const std::string& target) {
            const int number = static_cast<int>(tried++);
            if (!KeepAside::isSameFile(file, target) && DiskManager::lookup(target.c_str()) == DiskManager::PathState::Absent) {
                if (number == c.takenMeanwhile) {
                    dir.writeFile(target.substr(dir.path().size()), "another");
                }
                if (number == c.failAt) {
                    errno = EIO;
                    return KeepAside::Try::Failed;
                }
                return KeepAside::secondName(file, target) ? KeepAside::Try::Put : KeepAside::Try::Failed;
            }
            return KeepAside::Try::Taken;
        };
        unsigned int n = 99;
        EXPECT_EQ(KeepAside::toFirstFree(file, 10, secondNameAt, n), c.put);
        EXPECT_EQ(n, c.n);
        if (c.kept != nullptr) {
            EXPECT_EQ(dir.readFile(c.kept), "damaged");
        }
        if (c.takenMeanwhile >= 0) {
            EXPECT_EQ(dir.readFile("/f.kept"), "another");
        }
        EXPECT_EQ(dir.readFile("/f"), "damaged");
    }
}

// Every name taken: the search ends after as many names as it may try.
TEST(KeepAside, FirstFreeNameEndsAfterTheNamesItMayTry)
{
    unsigned int tries = 0;
    unsigned int n = 0;
    EXPECT_FALSE(KeepAside::toFirstFree(
        "/f",
        3,
        [&tries](const std::string&) {
            ++tries;
            return KeepAside::Try::Taken;
        },
        n));
    EXPECT_EQ(tries, 3u);
    EXPECT_EQ(n, 3u);
}

}  // namespace
