#include "handlers/VideoOSDInfoExConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/VideoOSDInfoExConfig.h"
#include "records/DeviceOSDInfo.h"
#include "records/OSDPrintTime.h"
#include "records/VideoOSDInfoEx.h"

int VideoOSDInfoExConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    VideoOSDInfoExConfig oReader(1, p_strOldPath);
    DeviceOSDInfo oParam;
    std::vector<VideoOSDInfoEx> vecFonts;
    if (!oReader.getVideoOSDInfoExList(vecFonts)) {
        return HandlerFrame::kUnreadable;
    }
    oParam.setOSDFontList(vecFonts);

    int nPositionType = 0;
    oReader.getPositionOSDType(nPositionType);
    oParam.setPositionOSDType(nPositionType);

    int nOSDType = 0;
    int nTime = 0;
    oReader.getPrintOSDTime(nOSDType, nTime);
    OSDPrintTime oPrintTime;
    oPrintTime.setOSDType(nOSDType);
    oPrintTime.setTime(nTime);
    oParam.setOSDPrintTime(oPrintTime);
    return HandlerFrame::write("DeviceOSDInfo", oParam);
}
