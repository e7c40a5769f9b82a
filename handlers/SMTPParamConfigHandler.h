#ifndef HANDLERS_SMTPPARAMCONFIGHANDLER_H
#define HANDLERS_SMTPPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

class SMTPParam;
class DV_SMTPParam;

// Migrates "SMTPParamConfig.xml" into the node of "DV_SMTPParam"; user name
// and password are written encoded (a user name stored encoded is decoded
// first, so it is never encoded twice). A file without the node "SMTPParam"
// gives -1, like one that cannot be read.
class SMTPParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

    // The conversion of both SMTP sources: every field copied, password and
    // user name encoded through p_oHandler (in that order).
    static void convertSMTPParam(IConfiguerHandler& p_oHandler, const SMTPParam& p_oOld, DV_SMTPParam& p_oNew);
};

#endif
