#include "domainxml/SMTPParamXml.h"

#include <string>

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool SMTPParamXml::createDomainXmlNode(const DV_SMTPParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = DV_SMTPParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("DV_SMTPEnableFlag", &R::getSMTPEnableFlag),
                   attribute("DV_UseDefaultSMTPServerFlag", &R::getUseDefaultSMTPServerFlag),
                   attribute("DV_SMTPServerAddr", &R::getSMTPServerAddr),
                   attribute("DV_SMTPServerPort", &R::getSMTPServerPort),
                   attribute("DV_SMTPUserName", &R::getSMTPUserName),
                   attribute("DV_SMTPPassword", &R::getSMTPPassword),
                   attribute("DV_SenderEmailAddress", &R::getSenderEmailAddress))
            && appendNewChild(n, "DV_RecipientEmailAddressList", [&](DomainXmlNode& list) {
                   return appendEach(list, param.getRecipientEmailAddressList(), "DV_RecipientEmailAddress",
                                     [](DomainXmlNode& entry, const std::string& address) {
                                         return setValue(entry, "DV_RecipientEmailAddress", address);
                                     });
               })
            && setAttributes(n, param,
                   attribute("DV_MailLanguage", &R::getMailLanguage),
                   attribute("DV_AttachmentImageQuality", &R::getAttachmentImageQuality),
                   attribute("DV_TransportMode", &R::getTransportMode));
    });
}
