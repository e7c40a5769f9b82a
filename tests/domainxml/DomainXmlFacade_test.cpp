/*
 * Checks buildDomainXmlNode for several record types through the node it hands back. A helper
 * reduces that node to its name, while the other tests compare printed text or child names, so
 * nothing here depends on how a node stores its content.
 */
#include "domainxml/DomainXmlFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/AlarmParam.h"
#include "records/AlarmServiceParam.h"
#include "records/AlarmType.h"
#include "records/BroadcastParam.h"
#include "records/CMSRegisterParam.h"
#include "records/DV_RecordDirInfo.h"
#include "records/PTZParamEx.h"
#include "records/UpnpServiceParam.h"
#include "tests/domainxml/ElementText.h"

using namespace elementtext;

namespace {

// An empty name means no node came back, so the caller's comparison fails along with the
// expectation inside.
template <class P>
std::string facadeName(const std::string& nodeName, const P& param)
{
    NodePtr out;
    EXPECT_TRUE(buildDomainXmlNode(nodeName, param, out)) << nodeName;
    std::string name;
    if (!out.isNull()) {
        out->getNodeName(name);
    }
    return name;
}

TEST(DomainXmlFacade, TheTopLevelElementCarriesTheNodeName)
{
    EXPECT_EQ("AlarmParam", facadeName("AlarmParam", AlarmParam()));
    EXPECT_EQ("Other", facadeName("Other", AlarmServiceParam()));
    EXPECT_EQ("CameraRegisterInfoParamList", facadeName("CameraRegisterInfoParamList", CMSRegisterParam()));
    EXPECT_EQ("PTZParam", facadeName("PTZParam", PTZParamEx()));
    EXPECT_EQ("RecordDirInfoSnapshot", facadeName("RecordDirInfoSnapshot", std::vector<DV_RecordDirInfo>()));
    // The one exception: this writer puts an element of its own name in place.
    EXPECT_EQ("UpnpServiceParam", facadeName("AnyName", UpnpServiceParam()));
}

TEST(DomainXmlFacade, OutIsReplacedAndTheOldNodeLeftAlone)
{
    NodePtr old = newNode("Old");
    // Starts as a copy of old, so attributes written into the existing node would show up when old
    // is printed.
    NodePtr out = old;
    AlarmParam param;
    param.setAlarmInterval(30);
    EXPECT_TRUE(buildDomainXmlNode("AlarmParam", param, out));
    EXPECT_EQ("<AlarmParam AlarmInterval=\"30\" />\n", print(out));
    EXPECT_EQ("<Old />\n", print(old));

    // Starting from an empty pointer must give the same text as starting from a filled one.
    NodePtr again;
    EXPECT_TRUE(buildDomainXmlNode("AlarmParam", param, again));
    EXPECT_EQ(print(out), print(again));
}

TEST(DomainXmlFacade, ListsAndSingleChildren)
{
    NodePtr out;
    EXPECT_TRUE(buildDomainXmlNode("AlarmType", std::vector<AlarmType>(), out));
    EXPECT_EQ("<AlarmType />\n", print(out));
    EXPECT_TRUE(buildDomainXmlNode("AlarmType", std::vector<AlarmType>(2), out));
    EXPECT_EQ("AlarmType AlarmType", childNames(out));
    // out still holds the two-entry list here; a single child name shows that none of it is
    // carried over.
    EXPECT_TRUE(buildDomainXmlNode("BroadcastParam", BroadcastParam(), out));
    EXPECT_EQ("BroadcastParam", childNames(out));
    EXPECT_EQ("<BroadcastParam>", startTag(out));
}

}  // namespace
