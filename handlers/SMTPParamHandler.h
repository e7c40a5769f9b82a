#ifndef HANDLERS_SMTPPARAMHANDLER_H
#define HANDLERS_SMTPPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "smtp_param" into the node of "DV_SMTPParam", converted
// as the old SMTP settings file is.
class SMTPParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
