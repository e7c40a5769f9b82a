#include "oldconfig/TimeRebootParamConfig.h"

#include <vector>

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"

TimeRebootParamConfig::TimeRebootParamConfig()
    : m_nMode(1)
    , m_frame(*this)
{
}

TimeRebootParamConfig::~TimeRebootParamConfig()
{
    close();
}

bool TimeRebootParamConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_nMode = mode;
    // A document started for a missing file (ENOENT) stays in memory:
    // closing it never writes a new file in place of the old one. A file
    // whose lookup fails otherwise is opened, and fails when it cannot be
    // read.
    if (openMode != XmlConfigureTool::MODE_READ_ONLY &&
        DiskManager::lookup(firmwarePath(path).c_str()) == DiskManager::PathState::Absent) {
        return m_frame.create(path, m_nMode, "TimeRebootParamConfig", false);
    }
    return m_frame.openExisting(path, m_nMode, openMode, "TimeRebootParamConfig");
}

int TimeRebootParamConfig::getTimeRebootParam(TimeRebootParam& param)
{
    const int flagResult = m_frame.readStrict(
        "TimeRebootParam", param, OldXmlField("TimeRebootEnableFlag", &TimeRebootParam::setEnableTimeReboot));
    if (flagResult != 0) {
        return flagResult;
    }

    SafePointer<XmlConfigureNode> listNode;
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!m_frame.getNode("RebootTime", listNode) || !listNode->getItemList(items)) {
        return -1;
    }
    std::vector<RebootTime> times;
    for (const SafePointer<XmlConfigureItem>& item : items) {
        RebootTime time;
        if (readOldXmlFields(*item, time, OLD_XML_STRICT, OldXmlField("Month", &RebootTime::setMonth),
                             OldXmlField("Day", &RebootTime::setDay), OldXmlField("Weekday", &RebootTime::setWeekday),
                             OldXmlField("Second", &RebootTime::setSecond)) != 0) {
            return -1;
        }
        times.push_back(time);
    }
    param.setRebootTimeList(times);
    return 0;
}

bool TimeRebootParamConfig::close()
{
    return m_frame.close();
}
