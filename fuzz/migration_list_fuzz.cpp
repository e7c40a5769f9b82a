// The migration list (its item list and its mode table).

#include "extract/MigrationListReader.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/StandardOutput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile file("ConfigFileXmlList.xml");
    file.write(data, size);

    std::vector<ConfigFileInfoEx> items;
    if (!getConfigFileInfoExList(file.path(), items) && !items.empty()) {
        std::abort();  // a failed read appends nothing
    }
    std::vector<ConfigFilePathInfo> paths;
    if (!getConfigFilePathInfoList(file.path(), paths) && !paths.empty()) {
        std::abort();
    }
    return 0;
}
