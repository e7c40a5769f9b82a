/*
 * Checks that a damaged file is moved aside to the first unused name, tried in the order f.kept,
 * f.kept.1, f.kept.2, and that entries already there stay as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "technic/FileKeepAside.h"
#include "tests/support/TempDir.h"

namespace {

// A file kept aside goes to the first free name and replaces nothing there.
TEST(FileKeepAside, TakesTheFirstFreeName)
{
    // A folder blocks a name just as a file does. The search starts from the front each time, so
    // with f.kept and f.kept.2 taken the gap f.kept.1 is used, not f.kept.3.
    const struct {
        const char* label;
        std::vector<std::string> taken;  // entries there before; a trailing '/' makes a folder
        const char* kept;
    } cases[] = {
        {"all free", {}, "/f.kept"},
        {"the first taken", {"/f.kept"}, "/f.kept.1"},
        {"a folder on the first", {"/f.kept/"}, "/f.kept.1"},
        {"two taken", {"/f.kept", "/f.kept.1"}, "/f.kept.2"},
        {"a gap", {"/f.kept", "/f.kept.2"}, "/f.kept.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.writeFile("/f", "damaged");
        for (const std::string& name : c.taken) {
            if (name.back() == '/') {
                std::filesystem::create_directory(dir.under(name.substr(0, name.size() - 1)));
            } else {
                // The content carries the entry's own name, so overwriting one earlier file or
                // swapping two would show in the check below.
                dir.writeFile(name, "earlier " + name);
            }
        }
        std::string kept;
        EXPECT_TRUE(FileKeepAside::keepAside(dir.under("/f"), kept));
        EXPECT_EQ(kept, dir.under(c.kept));
        EXPECT_EQ(dir.readFile(c.kept), "damaged");
        EXPECT_FALSE(dir.exists("/f"));
        for (const std::string& name : c.taken) {
            if (name.back() != '/') {
                EXPECT_EQ(dir.readFile(name), "earlier " + name);
            }
        }
    }
}

TEST(FileKeepAside, NothingThereIsNothingKept)
{
    TempDir dir;
    // The output string is written on success only; the preset text proves that a failed call
    // leaves it alone.
    std::string kept = "unchanged";
    EXPECT_FALSE(FileKeepAside::keepAside(dir.under("/missing"), kept));
    EXPECT_EQ(kept, "unchanged");
    EXPECT_FALSE(dir.exists("/missing.kept"));
}

}  // namespace
