#ifndef DOMAINXML_SMTPPARAMXML_H
#define DOMAINXML_SMTPPARAMXML_H

#include "records/DV_SMTPParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The mail account, written in place, with the recipients in the child
// "DV_RecipientEmailAddressList". User name and password are written as the
// record holds them (encoded by the handlers).
class SMTPParamXml {
public:
    bool createDomainXmlNode(const DV_SMTPParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
