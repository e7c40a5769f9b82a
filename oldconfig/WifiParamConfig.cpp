#include "oldconfig/WifiParamConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlValue.h"
#include "technic/EncodedString.h"

namespace {

const char kRootName[] = "WifiParamConfig";
const char kSectionName[] = "WifiParam";
const char kSSIDAttribute[] = "SSID";
const char kPasswordAttribute[] = "Password";

// A stored text through the keyed decoder: plain text comes back unchanged,
// text that does not decode gives the empty text.
template <class Setter>
void applyDecoded(const XmlConfigureNode& p_oNode, const char* p_szName, WifiParam& p_oWifiParam, Setter p_pSet)
{
    std::string stored;
    if (!OldXmlValue::readText(p_oNode, p_szName, stored)) {
        return;
    }
    std::string plain;
    decodeString(stored, plain);
    // A text longer than its field is refused and leaves it empty.
    (p_oWifiParam.*p_pSet)(plain.c_str());
    plain.assign(plain.size(), '\0');
}

} // namespace

WifiParamConfig::WifiParamConfig()
    : m_nCharset(1)
    , m_oFrame(m_xmlTool)
{
}

WifiParamConfig::~WifiParamConfig()
{
    close();
}

bool WifiParamConfig::open(int p_nCharset, const std::string& p_strFilePath,
                           XmlConfigureTool::OPEN_MODE p_eOpenMode)
{
    m_strFilePath = p_strFilePath;
    m_nCharset = p_nCharset;
    if (!m_oFrame.openOrCreate(m_strFilePath, m_nCharset, p_eOpenMode, kRootName)) {
        return false;
    }
    // Only a document that open had to start is ever written.
    if (m_oFrame.isLoaded()) {
        m_oFrame.setWriteBack(false);
    }
    return true;
}

bool WifiParamConfig::close()
{
    return m_oFrame.close();
}

bool WifiParamConfig::getWifiParam(std::vector<WifiParam>& p_vecWifiParam)
{
    std::vector<SafePointer<XmlConfigureNode> > sections;
    if (!m_xmlTool.getConfigNodeList(kSectionName, sections)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& section : sections) {
        WifiParam wifiParam;
        parseWifiParam(section, wifiParam);
        p_vecWifiParam.push_back(wifiParam);
    }
    return !p_vecWifiParam.empty();
}

void WifiParamConfig::parseWifiParam(const SafePointer<XmlConfigureNode>& p_spNode, WifiParam& p_oWifiParam) const
{
    const XmlConfigureNode& node = *p_spNode;
    // Absent attributes keep the record's defaults; refused texts are not
    // reported.
    readOldXmlFields(node, p_oWifiParam, OLD_XML_LENIENT, OldXmlField("EnableFlag", &WifiParam::setEnableFlag));
    applyDecoded(node, kSSIDAttribute, p_oWifiParam, &WifiParam::setSSID);
    applyDecoded(node, kPasswordAttribute, p_oWifiParam, &WifiParam::setPassword);
    readOldXmlFields(node, p_oWifiParam, OLD_XML_LENIENT,
                     OldXmlField("UseDynamicIPFlag", &WifiParam::setUseDynamicIPFlag),
                     OldXmlField("StaticIP", &WifiParam::setStaticIP),
                     OldXmlField("SubnetMask", &WifiParam::setSubnetMask),
                     OldXmlField("Gateway", &WifiParam::setGateway), OldXmlField("DNS", &WifiParam::setDNS));
}
