#include "handlers/OSDFontConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/OSDFontConfig.h"
#include "records/VideoOSDFont.h"

#include <vector>

int OSDFontConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    OSDFontConfig oReader(1);
    std::vector<VideoOSDFont> vecFonts;
    if (!oReader.getVideoOSDFontList(p_strOldPath, vecFonts) || vecFonts.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("VideoOSDFont", vecFonts);
}
