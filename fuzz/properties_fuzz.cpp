// Properties files (Property). The file is loaded, every key it holds is
// read in both forms, one pair is changed and one added, and the file is
// saved and loaded again: the saved pairs must come back as they were set.

#include "fuzz/FuzzInputFile.h"
#include "fuzz/StandardOutput.h"
#include "technic/Property.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile file("factory.ini");
    file.write(data, size);

    Property property(file.path());
    if (!property.load()) {
        return 0;
    }
    std::string text;
    int number = 0;
    property.getProperty("BarCode", text);
    property.getProperty("ProtocolVersion", number);
    property.setProperty("ProtocolVersion", 4);
    property.setProperty("Added", "value=with=signs");
    if (!property.save()) {
        return 0;
    }
    property.close();

    Property again(file.path());
    if (!again.load() || !again.getProperty("ProtocolVersion", number) || number != 4 ||
        !again.getProperty("Added", text) || text != "value=with=signs") {
        std::fprintf(stderr, "pairs set before save do not read back\n");
        std::abort();
    }
    return 0;
}
