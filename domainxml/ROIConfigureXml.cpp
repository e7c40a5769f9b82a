#include "domainxml/ROIConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ROIInfoParamXml.h"

using namespace domainxml;

namespace {

bool writeEntry(const ROIConfigure& config, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, config, attribute("StreamID", &ROIConfigure::getStreamID))
            && appendEntries(n, config.getROIInfoParamList(), "ROIInfoParam", ROIInfoParamXml());
    });
}

}  // namespace

bool ROIConfigureXml::createDomainXmlNode(const std::vector<ROIConfigure>& configs, SafePointer<DomainXmlNode>& node)
{
    return writeList(entryWriter(writeEntry), configs, "ROIConfigure", node);
}
