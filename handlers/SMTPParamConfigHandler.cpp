#include "handlers/SMTPParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/SMTPParamConfig.h"
#include "oldconfig/StoredCredential.h"
#include "records/DV_SMTPParam.h"
#include "records/SMTPParam.h"

int SMTPParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    SMTPParamConfig oReader(1, p_strOldPath);
    SMTPParam oOld;
    if (!oReader.getSMTPParam(oOld) || !oReader.hasSMTPParamNode()) {
        return HandlerFrame::kUnreadable;
    }
    // A user name or password that does not decode, or is longer than the
    // record holds: written neither cut nor empty. The file is the record.
    if (!HandlerFrame::noneRejected("SMTPParamConfigHandler::configuerHandler", oReader.rejectedValues(),
                                    [&](std::size_t) { return p_strOldPath; })) {
        return HandlerFrame::kUnreadable;
    }
    DV_SMTPParam oNew;
    convertSMTPParam(*this, oOld, oNew);
    return HandlerFrame::write("DV_SMTPParam", oNew);
}

void SMTPParamConfigHandler::convertSMTPParam(IConfiguerHandler& p_oHandler, const SMTPParam& p_oOld,
                                              DV_SMTPParam& p_oNew)
{
    p_oNew.setSMTPEnableFlag(p_oOld.getSMTPEnableFlag());
    p_oNew.setUseDefaultSMTPServerFlag(p_oOld.getUseDefaultSMTPServerFlag());
    p_oNew.setSMTPServerPort(p_oOld.getSMTPServerPort());
    p_oNew.setSenderEmailAddress(p_oOld.getSenderEmailAddress());
    p_oNew.setMailLanguage(p_oOld.getMailLanguage());
    p_oNew.setAttachmentImageQuality(p_oOld.getAttachmentImageQuality());
    p_oNew.setTransportMode(p_oOld.getTransportMode());
    p_oNew.setSMTPServerAddr(p_oOld.getSMTPServerAddr());
    p_oNew.setRecipientEmailAddressList(p_oOld.getRecipientEmailAddressList());
    p_oNew.setSMTPPassword(p_oHandler.encode(p_oOld.getSMTPPassword()));
    // The old file keeps the user name as stored, the database reader hands
    // it over decoded (decoding a plain name changes nothing). A name that
    // does not decode never gets here: its reader reported it.
    std::string strUserName;
    StoredCredential::decode(p_oOld.getSMTPUserName(), strUserName);
    p_oNew.setSMTPUserName(p_oHandler.encode(strUserName.c_str()));
    StoredCredential::wipe(strUserName);
}
