#include "handlers/ToneArmParamHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/ToneArmParam.h"

int ToneArmParamHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    ToneArmParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getToneArmParam(strDeviceId.c_str(), getCameraId(), oParam);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::writeAsList("ToneArmParam", oParam);
}
