#include "oldconfig/AlarmSettingConfig.h"

namespace {

const char kRootName[] = "AlarmSettingConfig";
const char kNodeName[] = "AlarmParam";
const char kAlarmInterval[] = "AlarmInterval";

}  // namespace

AlarmSettingConfig::AlarmSettingConfig()
    : m_nMode(1)
    , m_frame(m_tool)
{
}

AlarmSettingConfig::~AlarmSettingConfig()
{
    close();
}

bool AlarmSettingConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_strPath = path;
    m_nMode = mode;
    return m_frame.openOrCreate(m_strPath, m_nMode, openMode, kRootName);
}

bool AlarmSettingConfig::getAlarmParam(AlarmParam& param)
{
    return m_frame.readLenient(kNodeName, param, OldXmlField(kAlarmInterval, &AlarmParam::setAlarmInterval));
}

bool AlarmSettingConfig::close()
{
    return m_frame.close();
}
