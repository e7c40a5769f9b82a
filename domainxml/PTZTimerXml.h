#ifndef DOMAINXML_PTZTIMERXML_H
#define DOMAINXML_PTZTIMERXML_H

#include <vector>

#include "records/PTZTimerParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// PTZ timers: the element it is given ends up holding one "PTZTimerParam"
// element per camera. A time segment that cannot be written is left out.
class PTZTimerXml {
public:
    bool createDomainXmlNode(const std::vector<PTZTimerParam>& timers, SafePointer<DomainXmlNode>& out);
};

#endif
