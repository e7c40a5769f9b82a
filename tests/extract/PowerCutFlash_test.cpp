// The power-cut model of the durability tests (tests/support/PowerCutFlash.h)
// on a few file calls of its own: what a cut right after them leaves.

#include "tests/extract/ExtractHarness.h"
#include "tests/support/PowerCutFlash.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace harness;

namespace {

// Runs fwfilecalls with the calls (paths given as device paths: "@" is the
// root) under the shim, journaled, with these further shim settings.
int runCalls(const TempDir& root, const PowerCutFlash& flash, const std::vector<std::string>& calls,
             const std::vector<std::string>& settings)
{
    std::vector<std::string> args;
    for (const std::string& word : calls) {
        args.push_back(word[0] == '@' ? root.under(word.substr(1)) : word);
    }
    std::vector<std::string> env = {flash.journalSetting()};
    env.insert(env.end(), settings.begin(), settings.end());
    return runChildUnderShim(FW_FILE_SHIM, root.path(), FW_FILE_CALLS, args, env);
}

// The files under a root, device path -> bytes.
std::map<std::string, std::string> filesOf(const TempDir& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : snapshot(root.path())) {
        if (entry.first.back() != '/') {
            files.insert(entry);
        }
    }
    return files;
}

struct Case {
    const char* label;
    std::vector<std::string> calls;
    std::map<std::string, std::string> after;  // the files after the cut
};

TEST(PowerCutFlash, WhatACutLeaves)
{
    const std::map<std::string, std::string> before = {{"/d/a", "old"}, {"/d/b", "kept"}};
    const Case cases[] = {
        {"written and renamed without syncs",
         {"write", "@/d/a.tmp", "new", "rename", "@/d/a.tmp", "@/d/a"}, before},
        {"written, synced, renamed, folder synced",
         {"write", "@/d/a.tmp", "new", "fsync", "@/d/a.tmp", "rename", "@/d/a.tmp", "@/d/a", "fsync", "@/d"},
         {{"/d/a", "new"}, {"/d/b", "kept"}}},
        {"written and synced, renamed without the folder's sync",
         {"write", "@/d/a.tmp", "new", "fsync", "@/d/a.tmp", "rename", "@/d/a.tmp", "@/d/a"}, before},
        {"renamed with the folder's sync, never synced itself",
         {"write", "@/d/a.tmp", "new", "rename", "@/d/a.tmp", "@/d/a", "fsync", "@/d"},
         {{"/d/a", ""}, {"/d/b", "kept"}}},
        {"written again in place and synced", {"write", "@/d/b", "changed", "fsync", "@/d/b"},
         {{"/d/a", "old"}, {"/d/b", "changed"}}},
        {"written again in place without a sync", {"write", "@/d/b", "changed"}, before},
        {"a removal without the folder's sync", {"unlink", "@/d/a"}, before},
        {"a removal with the folder's sync", {"unlink", "@/d/a", "fsync", "@/d"}, {{"/d/b", "kept"}}},
        {"a second name synced, the first one's removal not",
         {"link", "@/d/a", "@/d/a.kept", "fsync", "@/d", "unlink", "@/d/a"},
         {{"/d/a", "old"}, {"/d/a.kept", "old"}, {"/d/b", "kept"}}},
        {"a new folder whose parent was not synced",
         {"mkdir", "@/d/n", "write", "@/d/n/f", "new", "fsync", "@/d/n/f", "fsync", "@/d/n"}, before},
        {"a new folder synced with its parent",
         {"mkdir", "@/d/n", "fsync", "@/d", "write", "@/d/n/f", "new", "fsync", "@/d/n/f", "fsync", "@/d/n"},
         {{"/d/a", "old"}, {"/d/b", "kept"}, {"/d/n/f", "new"}}},
        {"an old name taken by a new file, the folder synced before its sync",
         {"unlink", "@/d/a", "write", "@/d/a", "new", "fsync", "@/d", "write", "@/d/c", "x"},
         {{"/d/a", ""}, {"/d/b", "kept"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cut comes at the call after the case's: a folder's creation.
        std::vector<std::string> calls = c.calls;
        calls.push_back("mkdir");
        calls.push_back("@/cut");
        TempDir counted;
        TempDir countedJournal;
        for (const auto& file : before) {
            counted.writeFile(file.first, file.second);
        }
        PowerCutFlash countedFlash(counted.path(), countedJournal.path());
        TempDir scratch;
        ASSERT_EQ(runCalls(counted, countedFlash, calls, {"FW_SHIM_COUNT_FILE=" + scratch.under("/count")}), 0);
        long total = 0;
        std::istringstream(readWholeFile(scratch.under("/count"))) >> total;
        ASSERT_GT(total, 0L);

        TempDir root;
        TempDir journal;
        for (const auto& file : before) {
            root.writeFile(file.first, file.second);
        }
        PowerCutFlash flash(root.path(), journal.path());
        flash.recordStart();
        EXPECT_EQ(runCalls(root, flash, calls, {"FW_SHIM_KILL_AT=" + std::to_string(total)}), -1);
        EXPECT_EQ(flash.cut(), "");
        EXPECT_EQ(filesOf(root), c.after);
        EXPECT_FALSE(root.exists("/cut"));
    }
}

// A name kept through a cut as a second name of a file stays one file with
// two names, as the end of a migration relies on when it finds them.
TEST(PowerCutFlash, HardLinksStayOneFile)
{
    TempDir root;
    TempDir journal;
    root.writeFile("/d/a", "old");
    PowerCutFlash flash(root.path(), journal.path());
    flash.recordStart();
    const std::vector<std::string> calls = {"link", "@/d/a", "@/d/a.kept", "fsync", "@/d", "mkdir", "@/cut"};
    EXPECT_EQ(runCalls(root, flash, calls, {"FW_SHIM_KILL_AT=3"}), -1);
    EXPECT_EQ(flash.cut(), "");
    struct stat first;
    struct stat second;
    ASSERT_EQ(::lstat(root.under("/d/a").c_str(), &first), 0);
    ASSERT_EQ(::lstat(root.under("/d/a.kept").c_str(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(root.readFile("/d/a.kept"), "old");
}

// The shim fails the calls it is told to: folder syncs alone ("syncdir") or
// the syncs of files and folders ("fsync"), at one count or at each of a
// list, and counts a rename that never replaces (renameat2) as a rename.
TEST(PowerCutFlash, ShimFailsTheChosenCalls)
{
    struct ShimCase {
        const char* label;
        std::vector<std::string> calls;
        std::vector<std::string> settings;
        std::string failed;  // the counts of the calls made to fail, one blank before each
    };
    const std::vector<std::string> syncs = {"fsync", "@/d/a", "fsync", "@/d", "fsync", "@/d/a",
                                            "fsync", "@/d", "fsync", "@/d"};
    const ShimCase cases[] = {
        {"the second folder sync", syncs, {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=2"}, " 4"},
        {"the second sync", syncs, {"FW_SHIM_FAIL_CALLS=fsync", "FW_SHIM_FAIL_AT=2"}, " 2"},
        {"the first and third folder syncs", syncs, {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=1,3"}, " 2 5"},
        {"the second folder sync and every later one", syncs,
         {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=2", "FW_SHIM_FAIL_LATER=1"}, " 4 5"},
        {"a rename that never replaces",
         {"renamenoreplace", "@/d/a", "@/d/b", "renamenoreplace", "@/d/a", "@/d/c"},
         {"FW_SHIM_FAIL_CALLS=rename", "FW_SHIM_FAIL_AT=1"}, " 1"},
    };
    for (const ShimCase& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir root;
        TempDir journal;
        TempDir scratch;
        root.writeFile("/d/a", "old");
        PowerCutFlash flash(root.path(), journal.path());
        flash.recordStart();
        std::vector<std::string> calls = {"--keep-going"};
        calls.insert(calls.end(), c.calls.begin(), c.calls.end());
        std::vector<std::string> settings = c.settings;
        settings.push_back("FW_SHIM_LOG_FILE=" + scratch.under("/calls.txt"));
        EXPECT_EQ(runCalls(root, flash, calls, settings), 1);
        std::istringstream log(readWholeFile(scratch.under("/calls.txt")));
        std::string failed;
        long lines = 0;
        for (std::string line; std::getline(log, line); ++lines) {
            if (line.size() > 7 && line.compare(line.size() - 7, 7, " failed") == 0) {
                failed += " " + line.substr(0, line.find(' '));
            }
        }
        EXPECT_EQ(failed, c.failed) << readWholeFile(scratch.under("/calls.txt"));
        // Every call is made, and counted.
        EXPECT_EQ(lines, c.calls[0] == "fsync" ? 5L : 2L);
    }
}

}  // namespace
