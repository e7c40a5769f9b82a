#include "domainxml/PTZTimerXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/PTZTimerTimeSegmentXml.h"
#include "domainxml/TimeStructXml.h"

using namespace domainxml;

namespace {

bool writeTimer(const PTZTimerParam& timer, SafePointer<DomainXmlNode>& node)
{
    using R = PTZTimerParam;
    return buildNode(node, [&](SafePointer<DomainXmlNode>& n) {
        setAttributes(*n, timer,
            attribute("CameraId", &R::getCameraId),
            attribute("TimerMode", &R::getTimerMode),
            attribute("EnableFlag", &R::getEnableFlag));
        TimeStructXml::createDomainXmlNode(timer.getTimeStruct(), "TimeStruct", n);
        // A segment that cannot be written is left out.
        PTZTimerTimeSegmentXml segmentXml;
        for (const PTZTimerTimeSegment& segment : timer.getPTZTimerTimeSegmentList()) {
            appendChild(*n, "PTZTimerTimeSegment", segmentXml, segment);
        }
        return true;
    });
}

}  // namespace

bool PTZTimerXml::createDomainXmlNode(const std::vector<PTZTimerParam>& timers, SafePointer<DomainXmlNode>& out)
{
    // The timers replace whatever the element held.
    return buildNode(out, [&](DomainXmlNode& n) {
        n.clear();
        return appendEntries(n, timers, "PTZTimerParam", entryWriter(writeTimer));
    });
}
