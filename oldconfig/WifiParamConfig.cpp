#include "oldconfig/WifiParamConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlValue.h"
#include "oldconfig/StoredCredential.h"

namespace {

const char kRootName[] = "WifiParamConfig";
const char kSectionName[] = "WifiParam";
const char kSSIDAttribute[] = "SSID";
const char kPasswordAttribute[] = "Password";

// A stored text through the keyed decoder: plain text comes back unchanged,
// text that does not decode gives the empty text. A text longer than its
// field is refused and leaves it empty. Either is reported under p_szLabel.
template <class Setter>
void applyDecoded(const XmlConfigureNode& p_oNode, const char* p_szName, const char* p_szLabel,
                  WifiParam& p_oWifiParam, Setter p_pSet, std::size_t p_nSection, RejectedValues& p_vecRejected)
{
    std::string stored;
    if (!OldXmlValue::readText(p_oNode, p_szName, stored)) {
        return;
    }
    std::string plain;
    if (!StoredCredential::decode(stored, plain)) {
        p_vecRejected.push_back({p_nSection, p_szLabel, RejectedValue::kUndecodable});
    }
    if (!(p_oWifiParam.*p_pSet)(plain.c_str())) {
        p_vecRejected.push_back({p_nSection, p_szLabel, RejectedValue::kTooLong});
    }
    StoredCredential::wipe(plain);
    StoredCredential::wipe(stored);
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

const RejectedValues& WifiParamConfig::rejectedValues() const
{
    return m_vecRejected;
}

bool WifiParamConfig::getWifiParam(std::vector<WifiParam>& p_vecWifiParam)
{
    m_vecRejected.clear();
    std::vector<SafePointer<XmlConfigureNode> > sections;
    if (!m_xmlTool.getConfigNodeList(kSectionName, sections)) {
        return false;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        WifiParam wifiParam;
        parseWifiParam(sections[i], wifiParam, i);
        p_vecWifiParam.push_back(wifiParam);
    }
    return !p_vecWifiParam.empty();
}

void WifiParamConfig::parseWifiParam(const SafePointer<XmlConfigureNode>& p_spNode, WifiParam& p_oWifiParam,
                                     std::size_t p_nSection)
{
    const XmlConfigureNode& node = *p_spNode;
    // Absent attributes keep the record's defaults; refused texts are not
    // reported.
    readOldXmlFields(node, p_oWifiParam, OLD_XML_LENIENT, OldXmlField("EnableFlag", &WifiParam::setEnableFlag));
    applyDecoded(node, kSSIDAttribute, "network name", p_oWifiParam, &WifiParam::setSSID, p_nSection, m_vecRejected);
    applyDecoded(node, kPasswordAttribute, "password", p_oWifiParam, &WifiParam::setPassword, p_nSection,
                 m_vecRejected);
    readOldXmlFields(node, p_oWifiParam, OLD_XML_LENIENT,
                     OldXmlField("UseDynamicIPFlag", &WifiParam::setUseDynamicIPFlag),
                     OldXmlField("StaticIP", &WifiParam::setStaticIP),
                     OldXmlField("SubnetMask", &WifiParam::setSubnetMask),
                     OldXmlField("Gateway", &WifiParam::setGateway), OldXmlField("DNS", &WifiParam::setDNS));
}
