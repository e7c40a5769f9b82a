// main of every test program. A death test of the "threadsafe" style starts
// the test program again; in a cross build that goes through the build's
// emulator too.

#include "tests/support/ChildProgram.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!childEmulator().empty()) {
        std::vector<std::string> command = childEmulator();
        const std::vector<std::string> own = ::testing::internal::GetArgvs();
        command.insert(command.end(), own.begin(), own.end());
        ::testing::internal::SetInjectableArgvs(command);
    }
    return RUN_ALL_TESTS();
}
