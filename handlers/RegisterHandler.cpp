#include "handlers/RegisterHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/RegisterParam.h"

int RegisterHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    RegisterParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getRegisterParam(strDeviceId.c_str(), getIPProtoVer(), oParam);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::writeAsList("RegisterParam", oParam);
}
