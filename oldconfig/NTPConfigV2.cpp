#include "oldconfig/NTPConfigV2.h"

#include "technic/FirmwarePath.h"

#include <cstdint>

namespace {

const int kDefaultIPProtoVer = 1;
const int kDefaultRunTime = 12;

}  // namespace

NTPConfigV2::NTPConfigV2(int p_nCharset, const std::string& p_strPath) : m_strPath(p_strPath), m_nCharset(p_nCharset)
{
}

NTPConfigV2::~NTPConfigV2() {}

int NTPConfigV2::open(XmlConfigureTool::OPEN_MODE p_eMode)
{
    return m_oTool.open(firmwarePath(m_strPath), m_nCharset, p_eMode) ? 0 : -103;
}

bool NTPConfigV2::close()
{
    return m_oTool.close();
}

int NTPConfigV2::getNTPParam(NTPParamV2& p_oParam)
{
    const int nResult = open(XmlConfigureTool::MODE_READ_ONLY);
    if (nResult != 0) {
        return nResult;
    }
    readNTPParam(p_oParam);
    close();
    return 0;
}

void NTPConfigV2::readNTPParam(NTPParamV2& p_oParam)
{
    NTPParamV2 oParam;
    SafePointer<XmlConfigureNode> pNode;
    if (!m_oTool.getConfigNode("NTPParam", pNode)) {
        return;
    }
    parseNTPParam(pNode, oParam);
    p_oParam = oParam;
}

bool NTPConfigV2::parseNTPParam(const SafePointer<XmlConfigureNode>& p_pNode, NTPParamV2& p_oParam)
{
    int nValue = 0;
    p_oParam.setIPProtoVer(p_pNode->getProperty("IPProtoVer", nValue) ? nValue : kDefaultIPProtoVer);
    bool bEnable = false;
    p_pNode->getProperty("NTPEnableFlag", bEnable);
    p_oParam.setNTPEnableFlag(bEnable);
    std::string strIp;
    p_pNode->getProperty("NTPIp", strIp);
    p_oParam.setNTPIp(strIp.c_str());
    p_pNode->getProperty("NTPPort", nValue);
    p_oParam.setNTPPort(static_cast<uint16_t>(static_cast<uint32_t>(nValue) & 0xFFFFu));
    p_oParam.setRunTime(p_pNode->getProperty("NTPRunTime", nValue) ? nValue : kDefaultRunTime);
    return true;
}
