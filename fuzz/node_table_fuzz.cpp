// The node table (DomainNodeFileManager): load, then every lookup of what
// was loaded.

#include "commonservice/DomainNodeFileManager.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/StandardOutput.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so all inputs reuse one path and each write replaces the previous content.
    static FuzzInputFile file("DeviceNodeInfo.xml");
    file.write(data, size);

    DomainNodeFileManager table;
    const int result = table.load(file.path());
    // These three results are the accepted outcomes for arbitrary input; any other value aborts
    // and is reported as a finding.
    if (result != 0 && result != -101 && result != -6) {
        std::fprintf(stderr, "load gave %d\n", result);
        std::abort();
    }
    // The lookups run after a failed load too, and their results are ignored: they only have to
    // return without crashing.
    std::vector<std::string> files;
    table.getAllFilePaths(files);
    std::string node;
    std::string path;
    table.getDomainNode("NetworkConfig", node);
    table.getDeviceNodeFilePath(node, path);
    return 0;
}
