#ifndef OLDCONFIG_OLDXMLPOLICYNODES_H
#define OLDCONFIG_OLDXMLPOLICYNODES_H

#include <vector>

#include "records/ScheduleWeek.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

// Node walks that the old record and snapshot policy readers share.

// The first child node of that name; false when there is none.
bool oldXmlFirstChild(const SafePointer<XmlConfigureNode>& parent, const char* name,
                      SafePointer<XmlConfigureNode>& child);

// Weeks stand directly below the schedule node ("ScheduleWeek", WeekDay);
// each "ScheduleTime" node in a week is one range, its items overwriting the
// StartTime/EndTime values they carry. Read leniently; appends to weeks.
void readOldXmlScheduleWeeks(const SafePointer<XmlConfigureNode>& scheduleNode, std::vector<ScheduleWeek>& weeks);

#endif
