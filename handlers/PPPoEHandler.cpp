#include "handlers/PPPoEHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/PPPoEParam.h"


int PPPoEHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    PPPoEParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getPPPoEParam(strDeviceId.c_str(), oParam);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // A user name or password that does not decode, or is longer than the
    // record holds: written neither cut nor empty.
    if (!HandlerFrame::noneRejected("PPPoEHandler::configuerHandler", oDB.rejectedValues(),
                                    [&](std::size_t) { return strDeviceId; })) {
        return HandlerFrame::kUnreadable;
    }
    // The record holds the encoded form of any account text it holds in
    // plain, so neither field can stay plain.
    if (!oParam.setPPPoEUserName(encode(oParam.getPPPoEUserName()).c_str()) ||
        !oParam.setPPPoEPassword(encode(oParam.getPPPoEPassword()).c_str())) {
        return HandlerFrame::kNotWritten;
    }
    return HandlerFrame::write("PPPoEParam", oParam);
}
