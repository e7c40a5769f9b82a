#include "handlers/cameraConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/CameraConfigureParser.h"
#include "records/CameraConfigureEx.h"

#include <cstdio>

namespace {

const char* const kResolutionFile = "/mnt/mtd/hd1/program/config/resolution.xml";
const char* const kAbilityFile = "/mnt/mtd/hd1/program/config/AVAbility.xml";

}  // namespace

int cameraConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    CameraConfigureParser oParser;
    CameraConfigureEx oParam;
    // Without the resolution tables the parse still runs; a table that is
    // there but cannot be read or parsed fails the item, and its old file is
    // kept: its streams would be stored with -1 fps and size 0.
    oParser.init(kResolutionFile, kAbilityFile);
    if (oParser.isResolutionTableUnreadable()) {
        std::printf("cameraConfigureHandler %s cannot be read, %s not migrated \n", kResolutionFile,
                    p_strOldPath.c_str());
        return HandlerFrame::kUnreadable;
    }
    if (!oParser.parse(kAbilityFile, oParam)) {
        return HandlerFrame::kUnreadable;
    }
    if (!oParser.parse(p_strOldPath, oParam)) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("CameraConfigureEx", oParam);
}
