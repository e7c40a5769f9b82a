#include "domainxml/StreamConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool StreamConfigureXml::createDomainXmlNode(const std::vector<StreamConfigure>& streams,
                                             SafePointer<DomainXmlNode>& out)
{
    using R = StreamConfigure;
    // The entries bear the section's name, "StreamConfig".
    return writeEach(out, streams, "StreamConfig", [](DomainXmlNode& entry, const R& stream) {
        return setAttributes(entry, stream,
            attribute("streamId", &R::getStreamId),
            attribute("streamName", &R::getStreamName),
            attribute("videoWidth", &R::getVideoWidth),
            attribute("videoHeight", &R::getVideoHeight),
            attribute("frameRate", &R::getFrameRate),
            attribute("bitRateType", &R::getBitRateType),
            attribute("bitRate", &R::getBitRate),
            attribute("quality", &R::getQuality),
            attribute("IFrameInterval", &R::getIFrameInterval),
            attribute("IFrameIntervalUnit", &R::getIFrameIntervalUnit),
            attribute("videoEncoderType", &R::getVideoEncoderType),
            attribute("audioEncoderType", &R::getAudioEncoderType),
            attribute("resolutionId", &R::getResolutionId));
    });
}
