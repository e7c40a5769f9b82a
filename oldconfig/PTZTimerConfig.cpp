#include "oldconfig/PTZTimerConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kRootName[] = "PTZTimer";
const char kPTZTimerParam[] = "PTZTimerParam";
const char kTimeStruct[] = "TimeStruct";
const char kPTZTimerTimeSegment[] = "PTZTimerTimeSegment";

}  // namespace

PTZTimerConfig::PTZTimerConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

PTZTimerConfig::~PTZTimerConfig()
{
}

bool PTZTimerConfig::getPTZTimerParamList(std::vector<PTZTimerParam>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOrCreate(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY, kRootName)) {
        return false;
    }
    if (!frame.isLoaded()) {
        // Created: written where no file was; nothing to read.
        frame.close();
        return true;
    }
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    if (!tool.getConfigNodeList(kPTZTimerParam, nodes)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        PTZTimerParam param;
        using P = PTZTimerParam;
        readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("CameraId", &P::setCameraId),
                         OldXmlField("TimerMode", &P::setTimerMode), OldXmlField("EnableFlag", &P::setEnableFlag));
        TimeStruct timeStruct;
        if (getTimeStruct(node, timeStruct)) {
            param.setTimeStruct(timeStruct);
        }
        std::vector<PTZTimerTimeSegment> segments;
        if (getPTZTimerTimeSegmentList(node, segments)) {
            param.setPTZTimerTimeSegmentList(segments);
        }
        list.push_back(param);
    }
    frame.close();
    return true;
}

bool PTZTimerConfig::getTimeStruct(SafePointer<XmlConfigureNode> node, TimeStruct& timeStruct)
{
    SafePointer<XmlConfigureNode> timeNode;
    if (!node->getConfigNode(kTimeStruct, timeNode)) {
        return false;
    }
    // The 16-bit fields keep the low 16 bits of the value read.
    using T = TimeStruct;
    return readOldXmlFields(*timeNode, timeStruct, OLD_XML_REQUIRED, OldXmlField("TimeZone", &T::setTimeZone),
                            OldXmlField("DaylightSavingTime", &T::setDaylightSavingTime),
                            OldXmlField("Year", &T::setYear), OldXmlField("Month", &T::setMonth),
                            OldXmlField("Day", &T::setDay), OldXmlField("DayOfWeek", &T::setDayOfWeek),
                            OldXmlField("Hour", &T::setHour), OldXmlField("Minute", &T::setMinute),
                            OldXmlField("Second", &T::setSecond),
                            OldXmlField("Milliseconds", &T::setMilliseconds)) == kOldXmlStored;
}

bool PTZTimerConfig::getPTZTimerTimeSegmentList(SafePointer<XmlConfigureNode> node,
                                                std::vector<PTZTimerTimeSegment>& segments)
{
    std::vector<SafePointer<XmlConfigureNode> > segmentNodes;
    if (!node->getConfigNodeList(kPTZTimerTimeSegment, segmentNodes)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    segmentNodes.front()->getItemList(items);
    for (const SafePointer<XmlConfigureItem>& item : items) {
        int beginTime = 0;
        int endTime = 0;
        std::string operation;
        if (!OldXmlValue::readInt(*item, "BeginTime", beginTime) || !OldXmlValue::readInt(*item, "EndTime", endTime) ||
            !OldXmlValue::readText(*item, "PTZOperation", operation)) {
            continue;
        }
        PTZTimerTimeSegment segment;
        segment.setBeginTime(static_cast<unsigned int>(beginTime));
        segment.setEndTime(static_cast<unsigned int>(endTime));
        segment.setPTZOperation(operation.c_str());
        segments.push_back(segment);
    }
    return true;
}
