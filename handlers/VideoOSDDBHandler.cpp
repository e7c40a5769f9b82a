#include "handlers/VideoOSDDBHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/DeviceOSDInfo.h"
#include "records/VideoOSDInfo.h"
#include "records/VideoOSDInfoEx.h"

int VideoOSDDBHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    std::vector<VideoOSDInfo> vecOld;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getVideoOSDInfoList(strDeviceId.c_str(), vecOld);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecOld.empty()) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<VideoOSDInfoEx> vecFonts;
    for (const VideoOSDInfo& oOld : vecOld) {
        VideoOSDInfoEx oNew;
        convertVideoOSDInfo(oOld, oNew);
        vecFonts.push_back(oNew);
    }
    DeviceOSDInfo oParam;
    oParam.setOSDFontList(vecFonts);
    return HandlerFrame::write("DeviceOSDInfo", oParam);
}

void VideoOSDDBHandler::convertVideoOSDInfo(const VideoOSDInfo& p_oOld, VideoOSDInfoEx& p_oNew)
{
    p_oNew.setCameraId(p_oOld.getCameraId());
    std::vector<OSDInfoEx> vecItems;
    for (const OSDInfo& oOld : p_oOld.getOSDInfoList()) {
        OSDInfoEx oNew;
        oNew.setOSDType(oOld.getOSDType());
        oNew.setOSDEnableFlag(oOld.getOSDEnableFlag());
        oNew.setX(static_cast<float>(oOld.getTopX()));
        oNew.setY(static_cast<float>(oOld.getTopY()));
        oNew.setInfo(oOld.getInfo());
        vecItems.push_back(oNew);
    }
    p_oNew.setOSDInfoExList(vecItems);
}
