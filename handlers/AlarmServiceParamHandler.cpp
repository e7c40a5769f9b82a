/*
 * Reads a single record, chosen by device id and IP protocol version, and writes it as one node.
 */
#include "handlers/AlarmServiceParamHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/AlarmServiceParam.h"

int AlarmServiceParamHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    AlarmServiceParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getAlarmServiceParam(strDeviceId.c_str(), getIPProtoVer(), oParam);
    });
    // With one record there is no list to test for emptiness, so kDone from readDatabase alone
    // decides whether oParam is written.
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::write("AlarmServiceParam", oParam);
}
