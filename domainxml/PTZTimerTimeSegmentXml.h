#ifndef DOMAINXML_PTZTIMERTIMESEGMENTXML_H
#define DOMAINXML_PTZTIMERTIMESEGMENTXML_H

#include "records/PTZTimerTimeSegment.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One timed PTZ operation, written in place. Removes the node's children
// first; a second run on the same node replaces the values of the first.
class PTZTimerTimeSegmentXml {
public:
    PTZTimerTimeSegmentXml() = default;
    virtual ~PTZTimerTimeSegmentXml();

    bool createDomainXmlNode(const PTZTimerTimeSegment& segment, SafePointer<DomainXmlNode>& node);
};

#endif
