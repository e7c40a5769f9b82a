#include "domainxml/PTZTimerTimeSegmentXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

PTZTimerTimeSegmentXml::~PTZTimerTimeSegmentXml()
{
}

bool PTZTimerTimeSegmentXml::createDomainXmlNode(const PTZTimerTimeSegment& segment, SafePointer<DomainXmlNode>& node)
{
    using R = PTZTimerTimeSegment;
    return buildNode(node, [&](DomainXmlNode& n) {
        n.clear();
        return setAttributes(n, segment,
            attribute("BeginTime", &R::getBeginTime),
            attribute("EndTime", &R::getEndTime),
            attribute("PTZOperation", &R::getPTZOperation));
    });
}
