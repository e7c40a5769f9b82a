#include "handlers/NTPTableHandler.h"

#include "handlers/HandlerFrame.h"
#include "handlers/NTPConfigV2Handler.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/NTPParam.h"
#include "records/NTPParamV2.h"

#include <cstdio>

namespace {

const char* const kNTPConfigV2Path = "/mnt/mtd/code/config_file/NTPConfigV2.xml";

}  // namespace

int NTPTableHandler::configuerHandler(const std::string& p_strOldPath)
{
    if (g_nNTPConfigV2Flag == 1) {
        printf("NTPTableHandler::configuerHandler:NTPConfigV2.xml exist \n");
        return HandlerFrame::kDone;
    }
    if (HandlerFrame::givesWayTo(kNTPConfigV2Path)) {
        printf("NTPTableHandler::configuerHandler:handle %s exist \n", kNTPConfigV2Path);
        return HandlerFrame::kDone;
    }
    MediaDeviceDBConfig oDB;
    NTPParam oOld;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getNTPParam(strDeviceId.c_str(), 1, oOld);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    NTPParamV2 oNew;
    convertNTPParam(oOld, oNew);
    return HandlerFrame::writeAsList("NTPParamV2", oNew);
}

void NTPTableHandler::convertNTPParam(const NTPParam& p_oOld, NTPParamV2& p_oNew)
{
    p_oNew.setNTPEnableFlag(p_oOld.getNTPEnableFlag());
    p_oNew.setNTPIp(p_oOld.getNTPIp());
    p_oNew.setNTPPort(p_oOld.getNTPPort());
    p_oNew.setRunTime(p_oOld.getNTPRunTime());
    p_oNew.setIPProtoVer(p_oOld.getIPProtoVer());
}
