// Every migration handler of the old database, on a database of the sample's
// schema. The first input byte picks the item of the sample migration list
// (database mode, in list order, modulo their number); the rest gives rows
// in place of the sample rows of the tables it names (FuzzedRows). The item
// runs the way the driver runs it: readers, handler, element writers, save of
// the new files it changed; its result must be 0, -1 or -2 and every file
// saved must load again.

#include "fuzz/FuzzMigration.h"
#include "fuzz/FuzzedRows.h"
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

FuzzedRows& rows()
{
    static FuzzedRows sample(FuzzMigration::instance().deviceId());
    return sample;
}

// One seed per item with the sample rows of its table; the alarm input event
// item reads the alarm action and schedule tables as well.
void writeSeeds(const std::string& directory)
{
    const std::vector<ConfigFileInfoEx>& items = FuzzMigration::instance().items(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i].getName();
        std::vector<std::string> tables(1, name);
        if (name == "alarm_input_event") {
            for (const std::string& table : rows().tables()) {
                if (table.compare(0, 6, "alarm_") == 0 && table != name) {
                    tables.push_back(table);
                }
            }
        }
        SeedWriter::write(directory, name, std::string(1, static_cast<char>(i)) + rows().encodeSampleRows(tables));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzMigration::instance();
    rows();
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
    const std::vector<ConfigFileInfoEx>& items = migration.items(true);
    const ConfigFileInfoEx& item = items[data[0] % items.size()];
    rows().writeDatabase(firmwarePath(migration.oldPath(item)), data + 1, size - 1);
    const std::string fault = migration.runItem(item);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
