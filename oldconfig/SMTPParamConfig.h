#ifndef OLDCONFIG_SMTPPARAMCONFIG_H
#define OLDCONFIG_SMTPPARAMCONFIG_H

#include <string>

#include "oldconfig/RejectedValue.h"
#include "records/SMTPParam.h"

// Reader of the old SMTP settings ("SMTPParamConfig.xml"): node "SMTPParam"
// with its recipient list, every value optional; the stored password is
// decoded. Opens a read-only tool per call and never creates the file.
class SMTPParamConfig {
public:
    SMTPParamConfig(int mode, const std::string& path);
    ~SMTPParamConfig();

    // False (record untouched) when the file cannot be loaded; true
    // otherwise, also without the node (record untouched).
    bool getSMTPParam(SMTPParam& param);
    // Whether the last getSMTPParam found the node "SMTPParam".
    bool hasSMTPParamNode() const;
    // The user name and password of the last getSMTPParam that the record
    // does not hold whole (a value that does not decode cleanly, one longer
    // than its field); entry 0. Empty when both came through.
    const RejectedValues& rejectedValues() const;

private:
    std::string m_strPath;
    int m_nMode;
    bool m_bFoundNode = false;
    RejectedValues m_vecRejected;
};

#endif
