// The file-call shim's read failures, which the tests of stored files that
// cannot be read stand on: a read-only open, a read or a lookup fails (or a
// read comes back short) at the chosen count of those calls, and the counts
// of the file-changing calls stay as they were.

#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// n log lines "<i> <text>".
std::string logLines(int n, const std::string& text)
{
    std::string lines;
    for (int i = 1; i <= n; ++i) {
        lines += std::to_string(i) + " " + text + "\n";
    }
    return lines;
}

struct ShimRun {
    int status;
    std::string counts;  // "<bytes> <reads>" of a read, or empty
    std::string log;     // the read-kind calls counted
    std::string changing;  // "<counted> <failing>" of the file-changing calls
};

// fwfilecalls with these calls ("@" is the root, "%" the counts' file) under
// the shim with these settings, on a root that holds /d/f (1000 bytes).
ShimRun runReads(const std::vector<std::string>& calls, const std::vector<std::string>& settings)
{
    TempDir root;
    TempDir scratch;
    root.writeFile("/d/f", std::string(1000, 'x'));
    std::vector<std::string> args = {"--keep-going"};
    for (const std::string& word : calls) {
        args.push_back(word[0] == '@' ? root.under(word.substr(1)) : word == "%" ? scratch.under("/counts") : word);
    }
    std::vector<std::string> env = settings;
    env.push_back("FW_SHIM_READ_LOG_FILE=" + scratch.under("/reads"));
    env.push_back("FW_SHIM_COUNT_FILE=" + scratch.under("/changing"));
    ShimRun run;
    run.status = runChildUnderShim(FW_FILE_SHIM, root.path(), FW_FILE_CALLS, args, env);
    run.counts = readWholeFile(scratch.under("/counts"));
    run.log = readWholeFile(scratch.under("/reads"));
    run.changing = readWholeFile(scratch.under("/changing"));
    // What the log names is under the root: shown as device paths.
    for (std::string::size_type at; (at = run.log.find(root.path())) != std::string::npos;) {
        run.log.erase(at, root.path().size());
    }
    return run;
}

TEST(FileCallShim, FailsTheChosenReads)
{
    const struct {
        const char* label;
        std::vector<std::string> calls;
        std::vector<std::string> settings;
        int status;
        std::string counts;
        std::string log;
    } cases[] = {
        {"a read-only open", {"read", "@/d/f", "%"}, {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_AT=1"}, 1, "",
         "1 readopen /d/f failed\n"},
        {"a stream's open", {"fread", "@/d/f", "%"}, {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_AT=1"}, 1,
         "", "1 readopen /d/f failed\n"},
        {"the third read", {"read", "@/d/f", "%"}, {"FW_SHIM_READ_FAIL_CALLS=read", "FW_SHIM_READ_FAIL_AT=3"}, 1, "",
         "1 read /d/f\n2 read /d/f\n3 read /d/f failed\n"},
        {"a stream's second read", {"fread", "@/d/f", "%"},
         {"FW_SHIM_READ_FAIL_CALLS=read", "FW_SHIM_READ_FAIL_AT=2"}, 1, "", "1 read /d/f\n2 read /d/f failed\n"},
        // 256 asked each time, 128 given: 7 whole halves, then the last 104.
        {"every read short", {"read", "@/d/f", "%"},
         {"FW_SHIM_READ_FAIL_CALLS=read", "FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_LATER=1", "FW_SHIM_READ_SHORT=1"},
         0, "1000 8\n", logLines(9, "read /d/f short")},
        {"every stream read short", {"fread", "@/d/f", "%"},
         {"FW_SHIM_READ_FAIL_CALLS=read", "FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_LATER=1", "FW_SHIM_READ_SHORT=1"},
         0, "1000 8\n", logLines(9, "read /d/f short")},
        {"a lookup by stat", {"lookup", "@/d/f"}, {"FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_AT=1"}, 1, "",
         "1 lookup /d/f failed\n"},
        {"a lookup by access", {"access", "@/d/f"}, {"FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_AT=1"}, 1, "",
         "1 lookup /d/f failed\n"},
        {"a folder's listing", {"list", "@/d"}, {"FW_SHIM_READ_FAIL_CALLS=listing", "FW_SHIM_READ_FAIL_AT=1"}, 1, "",
         "1 listing /d failed\n"},
        {"a listing not chosen", {"list", "@/d"}, {"FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_AT=1"}, 0, "",
         ""},
        {"another path", {"read", "@/d/f", "%"},
         {"FW_SHIM_READ_FAIL_CALLS=readopen,read,lookup", "FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_LATER=1",
          "FW_SHIM_READ_FAIL_PATH=/other"},
         0, "1000 4\n", ""},
        {"one of several paths", {"lookup", "@/d/f"},
         {"FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_PATH=/other|/d/f"}, 1, "",
         "1 lookup /d/f failed\n"},
        {"none of several paths", {"lookup", "@/d/f"},
         {"FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_PATH=/other|/d/g"}, 0, "",
         ""},
        // A folder opened to sync it is no read.
        {"a folder's open", {"fsync", "@/d"}, {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_AT=1"}, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ShimRun run = runReads(c.calls, c.settings);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.counts, c.counts);
        EXPECT_EQ(run.log, c.log);
    }
}

TEST(FileCallShim, ReadFailuresLeaveTheChangingCallsCountedAsBefore)
{
    const std::vector<std::string> calls = {"write", "@/d/g", "new", "read", "@/d/f", "%", "fsync", "@/d/g",
                                            "lookup", "@/d/f", "rename", "@/d/g", "@/d/h"};
    const ShimRun plain = runReads(calls, {});
    const ShimRun failing = runReads(calls, {"FW_SHIM_READ_FAIL_CALLS=readopen,read,lookup", "FW_SHIM_READ_FAIL_AT=1",
                                             "FW_SHIM_READ_FAIL_LATER=1", "FW_SHIM_READ_FAIL_PATH=/d/f"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(plain.changing, "4 0\n");
    EXPECT_EQ(failing.changing, plain.changing);
    EXPECT_EQ(failing.log, "1 readopen /d/f failed\n2 lookup /d/f failed\n");
}

}  // namespace
