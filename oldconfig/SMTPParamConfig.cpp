#include "oldconfig/SMTPParamConfig.h"

#include <algorithm>
#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/EncodedString.h"
#include "technic/XmlConfigureTool.h"

namespace {

// Overwrites a text that held a secret before it is released.
void wipe(std::string& text)
{
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

void readPassword(const XmlConfigureNode& node, SMTPParam& param)
{
    std::string stored;
    if (!OldXmlValue::readText(node, "SMTPPassword", stored)) {
        return;
    }
    // A value that does not decode leaves the password empty.
    std::string plain;
    decodeString(stored, plain);
    param.setSMTPPassword(plain.c_str());
    wipe(plain);
    wipe(stored);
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

bool SMTPParamConfig::getSMTPParam(SMTPParam& param)
{
    m_bFoundNode = false;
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
                     OldXmlField("SMTPServerPort", &R::setSMTPServerPort),
                     OldXmlField("SMTPUserName", &R::setSMTPUserName));
    readPassword(*node, param);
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
