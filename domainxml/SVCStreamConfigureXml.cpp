#include "domainxml/SVCStreamConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool SVCStreamConfigureXml::createDomainXmlNode(const std::vector<SVCStreamConfigure>& streams,
                                                SafePointer<DomainXmlNode>& out)
{
    using R = SVCStreamConfigure;
    // Every entry is appended with whatever attributes it received.
    return writeEach(out, streams, "SVCStreamConfigure", [](DomainXmlNode& entry, const R& stream) {
        setAttributes(entry, stream,
            attribute("SVCStreamId", &R::getSVCStreamId),
            attribute("SVCStreamName", &R::getSVCStreamName),
            attribute("SourceStream", &R::getSourceStream),
            attribute("Divisor", &R::getDivisor));
        return true;
    });
}
