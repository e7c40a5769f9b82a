#include "oldconfig/OldXmlPolicyNodes.h"

#include "oldconfig/OldXmlField.h"
#include "technic/XmlConfigureItem.h"

namespace {

const char kScheduleWeek[] = "ScheduleWeek";
const char kScheduleTime[] = "ScheduleTime";

typedef std::vector<SafePointer<XmlConfigureNode> > NodeList;
typedef std::vector<SafePointer<XmlConfigureItem> > ItemList;

}  // namespace

bool oldXmlFirstChild(const SafePointer<XmlConfigureNode>& parent, const char* name,
                      SafePointer<XmlConfigureNode>& child)
{
    NodeList nodes;
    if (!parent->getConfigNodeList(name, nodes)) {
        return false;
    }
    child = nodes.front();
    return true;
}

void readOldXmlScheduleWeeks(const SafePointer<XmlConfigureNode>& scheduleNode, std::vector<ScheduleWeek>& weeks)
{
    NodeList weekNodes;
    scheduleNode->getConfigNodeList(kScheduleWeek, weekNodes);
    for (const SafePointer<XmlConfigureNode>& weekNode : weekNodes) {
        ScheduleWeek week;
        readOldXmlFields(*weekNode, week, OLD_XML_LENIENT, OldXmlField("WeekDay", &ScheduleWeek::setWeekDay));
        std::vector<ScheduleTime>& times = week.getScheduleTimeList();
        times.clear();
        NodeList timeNodes;
        weekNode->getConfigNodeList(kScheduleTime, timeNodes);
        for (const SafePointer<XmlConfigureNode>& timeNode : timeNodes) {
            ScheduleTime time;
            ItemList items;
            timeNode->getItemList(items);
            for (const SafePointer<XmlConfigureItem>& item : items) {
                readOldXmlFields(*item, time, OLD_XML_LENIENT, OldXmlField("StartTime", &ScheduleTime::setStartTime),
                                 OldXmlField("EndTime", &ScheduleTime::setEndTime));
            }
            times.push_back(time);
        }
        weeks.push_back(week);
    }
}
