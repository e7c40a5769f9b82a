#include "domainxml/DetectionAreaXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool DetectionAreaXml::createDomainXmlNode(const std::vector<DetectionArea>& areas, SafePointer<DomainXmlNode>& out)
{
    using R = DetectionArea;
    // The height goes under "High". Every entry is appended with whatever
    // attributes it received.
    return writeEach(out, areas, "DetectionArea", [](DomainXmlNode& entry, const R& area) {
        setAttributes(entry, area,
            attribute("TopX", &R::getTopX),
            attribute("TopY", &R::getTopY),
            attribute("Width", &R::getWidth),
            attribute("High", &R::getHigh));
        return true;
    });
}
