#include "handlers/CommunicationParamHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/CommunicationParam.h"

int CommunicationParamHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    CommunicationParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getCommunicationParam(strDeviceId.c_str(), oParam);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::write("CommunicationParam", oParam);
}
