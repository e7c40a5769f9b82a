#include "handlers/cameraConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/CameraConfigureParser.h"
#include "records/CameraConfigureEx.h"

namespace {

const char* const kResolutionFile = "/mnt/mtd/hd1/program/config/resolution.xml";
const char* const kAbilityFile = "/mnt/mtd/hd1/program/config/AVAbility.xml";

}  // namespace

int cameraConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    CameraConfigureParser oParser;
    CameraConfigureEx oParam;
    // Without the resolution tables the parse still runs.
    oParser.init(kResolutionFile, kAbilityFile);
    if (!oParser.parse(kAbilityFile, oParam)) {
        return HandlerFrame::kUnreadable;
    }
    if (!oParser.parse(p_strOldPath, oParam)) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("CameraConfigureEx", oParam);
}
