// fwirpowercalls OUT PATH setVersion N | OUT PATH load: one call of
// IRPowerDefaultConfig on the file PATH (charset 1), for the tests that run
// it under the file-call shim. Writes "result <r>" to the file OUT and,
// after a load, one line "row <zoomup> <far> <mid> <near>" per row. Exits
// 0, 1 when OUT cannot be written, or 2 on wrong arguments.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sensor/core/IRPowerDefaultConfig.h"
#include "sensor/host/IRPowerItem.h"

int main(int argc, char** argv)
{
    const std::string call = argc >= 4 ? argv[3] : "";
    if (!((argc == 5 && call == "setVersion") || (argc == 4 && call == "load"))) {
        std::fprintf(stderr, "usage: fwirpowercalls OUT PATH setVersion N | OUT PATH load\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        return 1;
    }
    IRPowerDefaultConfig config;
    if (call == "setVersion") {
        std::fprintf(out, "result %d\n", config.setVersion(1, argv[2], std::atoi(argv[4])));
    } else {
        IRPowerParamV2 param;
        std::fprintf(out, "result %d\n", config.load(1, argv[2], param));
        for (const IRPowerItem& row : param.getIrPower()) {
            std::fprintf(out, "row %d %d %d %d\n", row.getZoomUp(), row.getFarPower(), row.getMidPower(),
                         row.getNearPower());
        }
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
