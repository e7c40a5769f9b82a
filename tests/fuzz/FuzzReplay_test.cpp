// The inputs a fuzz target found a fault with, kept in
// fuzz/regression/<target>/, replayed through the target's own entry
// functions. Each input runs in a process of its own (a death test: the
// target's checks end the process with abort), so one input cannot hide the
// fault of another and the target starts from its first state, as libFuzzer
// started it when the fault was found.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The regular files of a directory, sorted by name; none when it is missing.
std::vector<std::string> filesOf(const std::string& directory)
{
    std::vector<std::string> files;
    if (DIR* dir = ::opendir(directory.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && name[0] != '.') {
                files.push_back(directory + "/" + name);
            }
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Runs every input through the target in this process; ends it with status 0
// when the target returned for each.
[[noreturn]] void runAll(const std::vector<std::string>& inputs)
{
    int argc = 1;
    char name[] = FW_FUZZ_TARGET;
    char* args[] = {name, nullptr};
    char** argv = args;
    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string& input : inputs) {
        const std::string data = readWholeFile(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    }
    std::exit(0);
}

}  // namespace

TEST(FuzzReplay, KeptFaultInputsRunClean)
{
    const std::vector<std::string> inputs = filesOf(FW_FUZZ_REGRESSION_DIR);
    if (inputs.empty()) {
        GTEST_SKIP() << "no kept inputs in " FW_FUZZ_REGRESSION_DIR;
    }
    for (const std::string& input : inputs) {
        EXPECT_EXIT(runAll({input}), ::testing::ExitedWithCode(0), "") << input;
    }
}

#ifdef FW_FUZZ_WRITES_SEEDS
// The target's own seeds (the sample tree's old sources) run clean through
// the same entry: the replay above reaches the handlers it fuzzes.
TEST(FuzzReplay, SampleSeedsRunClean)
{
    TempDir seeds;
    ASSERT_EXIT(
        {
            ::setenv("FW_FUZZ_WRITE_SEEDS", seeds.path().c_str(), 1);
            runAll({});
        },
        ::testing::ExitedWithCode(0), "");
    const std::vector<std::string> inputs = filesOf(seeds.path());
    ASSERT_FALSE(inputs.empty());
    EXPECT_EXIT(runAll(inputs), ::testing::ExitedWithCode(0), "");
}
#endif
