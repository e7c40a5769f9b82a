#include "handlers/SMTPParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/SMTPParamConfig.h"
#include "records/DV_SMTPParam.h"
#include "records/SMTPParam.h"
#include "technic/EncodedString.h"

int SMTPParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    SMTPParamConfig oReader(1, p_strOldPath);
    SMTPParam oOld;
    if (!oReader.getSMTPParam(oOld) || !oReader.hasSMTPParamNode()) {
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
    // A user name that does not decode is kept as it came.
    std::string strUserName = p_oOld.getSMTPUserName();
    decodeString(p_oOld.getSMTPUserName(), strUserName);
    p_oNew.setSMTPUserName(p_oHandler.encode(strUserName.c_str()));
}
