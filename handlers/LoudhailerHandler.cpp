#include "handlers/LoudhailerHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/LoudhailerParam.h"

int LoudhailerHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    LoudhailerParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nCameraId = getCameraId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getLoudhailerParam(strDeviceId.c_str(), nCameraId, oParam);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::writeAsList("LoudhailerParam", oParam);
}
