#include "oldconfig/SMTPParamConfig.h"

#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/StoredCredential.h"
#include "technic/XmlConfigureTool.h"

namespace {

// The user name is kept as stored (its handler decodes it); one that would
// not decode, or that the record refuses, is reported.
void readUserName(const XmlConfigureNode& node, SMTPParam& param, RejectedValues& rejected)
{
    std::string stored;
    if (!OldXmlValue::readText(node, "SMTPUserName", stored)) {
        return;
    }
    std::string plain;
    if (!StoredCredential::decode(stored, plain)) {
        rejected.push_back({0, "user name", RejectedValue::kUndecodable});
    }
    StoredCredential::wipe(plain);
    if (!param.setSMTPUserName(stored.c_str())) {
        rejected.push_back({0, "user name", RejectedValue::kTooLong});
    }
    StoredCredential::wipe(stored);
}

// A value that does not decode leaves the password empty; one longer than
// the field leaves it as it was. Both are reported.
void readPassword(const XmlConfigureNode& node, SMTPParam& param, RejectedValues& rejected)
{
    std::string stored;
    if (!OldXmlValue::readText(node, "SMTPPassword", stored)) {
        return;
    }
    std::string plain;
    if (!StoredCredential::decode(stored, plain)) {
        rejected.push_back({0, "password", RejectedValue::kUndecodable});
    }
    if (!param.setSMTPPassword(plain.c_str())) {
        rejected.push_back({0, "password", RejectedValue::kTooLong});
    }
    StoredCredential::wipe(plain);
    StoredCredential::wipe(stored);
}

}  // namespace

SMTPParamConfig::SMTPParamConfig(int mode, const std::string& path)
    : m_strPath(path)
    , m_nMode(mode)
{
}

SMTPParamConfig::~SMTPParamConfig()
{
}

bool SMTPParamConfig::hasSMTPParamNode() const
{
    return m_bFoundNode;
}

const RejectedValues& SMTPParamConfig::rejectedValues() const
{
    return m_vecRejected;
}

bool SMTPParamConfig::getSMTPParam(SMTPParam& param)
{
    m_bFoundNode = false;
    m_vecRejected.clear();
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    SafePointer<XmlConfigureNode> node;
    if (!frame.getNode("SMTPParam", node)) {
        frame.close();
        return true;
    }
    m_bFoundNode = true;

    using R = SMTPParam;
    readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("SMTPEnableFlag", &R::setSMTPEnableFlag),
                     OldXmlField("UseDefaultSMTPServerFlag", &R::setUseDefaultSMTPServerFlag),
                     OldXmlField("SMTPServerAddr", &R::setSMTPServerAddr),
                     OldXmlField("SMTPServerPort", &R::setSMTPServerPort));
    readUserName(*node, param, m_vecRejected);
    readPassword(*node, param, m_vecRejected);
    readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("SenderEmailAddress", &R::setSenderEmailAddress),
                     OldXmlField("MailLanguage", &R::setMailLanguage),
                     OldXmlField("AttachmentImageQuality", &R::setAttachmentImageQuality),
                     OldXmlField("TransportMode", &R::setTransportMode));

    std::vector<std::string> recipients;
    SafePointer<XmlConfigureNode> listNode;
    if (node->getConfigNode("RecipientEmailAddressList", listNode)) {
        std::vector<SafePointer<XmlConfigureNode> > addressNodes;
        listNode->getConfigNodeList("RecipientEmailAddress", addressNodes);
        for (const SafePointer<XmlConfigureNode>& addressNode : addressNodes) {
            std::string address;
            if (OldXmlValue::readText(*addressNode, "ToAddress", address)) {
                recipients.push_back(address);
            }
        }
    }
    param.setRecipientEmailAddressList(recipients);
    frame.close();
    return true;
}
