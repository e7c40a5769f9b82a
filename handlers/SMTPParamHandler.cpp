#include "handlers/SMTPParamHandler.h"

#include "handlers/HandlerFrame.h"
#include "handlers/SMTPParamConfigHandler.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/DV_SMTPParam.h"
#include "records/SMTPParam.h"

int SMTPParamHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    SMTPParam oOld;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getSMTPParam(strDeviceId.c_str(), oOld);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // A user name or password that does not decode, or is longer than the
    // record holds: written neither cut nor empty.
    if (!HandlerFrame::noneRejected("SMTPParamHandler::configuerHandler", oDB.rejectedValues(),
                                    [&](std::size_t) { return strDeviceId; })) {
        return HandlerFrame::kUnreadable;
    }
    DV_SMTPParam oNew;
    SMTPParamConfigHandler::convertSMTPParam(*this, oOld, oNew);
    return HandlerFrame::write("DV_SMTPParam", oNew);
}
