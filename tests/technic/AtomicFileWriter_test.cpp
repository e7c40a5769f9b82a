#include "technic/AtomicFileWriter.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
