// Every migration handler of an old XML file, end to end. The first input
// byte picks the item of the sample migration list (old-file modes, in list
// order, modulo their number), the rest is the old file's content. The other
// files come from a private copy of the sample tree (node table, factory
// settings, the other old files). The item runs the way the driver runs it:
// reader, handler, element writers, save of the new files it changed; its
// result must be 0, -1 or -2 and every file saved must load again.

#include "fuzz/FirmwareTree.h"
#include "fuzz/FuzzMigration.h"
#include "fuzz/SeedWriter.h"
#include "fuzz/StandardOutput.h"
#include "technic/FirmwarePath.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One seed per item with the sample's old file.
void writeSeeds(const std::string& directory)
{
    const std::vector<ConfigFileInfoEx>& items = FuzzMigration::instance().items(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string old = FirmwareTree::readFile(FirmwareTree::sampleDevicePath(FuzzMigration::instance().oldPath(items[i])));
        if (!old.empty()) {
            SeedWriter::write(directory, items[i].getName(), std::string(1, static_cast<char>(i)) + old);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzMigration::instance();
    const std::string seeds = SeedWriter::requestedDirectory();
    if (!seeds.empty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    FuzzMigration& migration = FuzzMigration::instance();
    const std::vector<ConfigFileInfoEx>& items = migration.items(false);
    const ConfigFileInfoEx& item = items[data[0] % items.size()];
    FirmwareTree::writeFile(firmwarePath(migration.oldPath(item)),
                            std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const std::string fault = migration.runItem(item);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
