#ifndef OLDCONFIG_OLDXMLEVENTELEMENTS_H
#define OLDCONFIG_OLDXMLEVENTELEMENTS_H

#include <string>
#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"
#include "records/ScheduleTime.h"
#include "records/ScheduleTimeParam.h"
#include "records/ScheduleTimeSegment.h"
#include "records/ScheduleWeek.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

// The weekly schedule and the two alarm-action lists that the old event
// files share inside an event node:
//
//   ScheduleTimeParam / ScheduleWeekList / ScheduleWeek (WeekDay)
//                                        / <any named node> (StartTime, EndTime)
//   ScheduleTimeParam / ScheduleTimeSegmentList / ScheduleTimeSegment (BeginTime, EndTime)
//   AlarmOutActionList / AlarmOutAction (alarmOutId, alarmOutFlag, eventTypeId)
//   AlarmPTZActionList / AlarmPTZAction (cameraId, comId, ptzId, ptzCommand, reserve, eventTypeId)
//
// Values are attributes of the nodes themselves; a missing integer reads as
// 0 and a missing text as empty, and is stored. Nothing is printed. The list
// routines append and never clear. The event readers keep these as their
// private operations and forward here.
class OldXmlEventElements {
public:
    // The event's schedule with the event's device id and camera id. False,
    // with the schedule untouched, when "ScheduleTimeParam", its
    // "ScheduleWeekList" or any "ScheduleWeek" in it is missing.
    static bool readScheduleTimeParam(const std::string& p_strDeviceId, int p_nCameraId,
                                      const SafePointer<XmlConfigureNode>& p_pEventNode,
                                      ScheduleTimeParam& p_oScheduleTimeParam);
    // The same schedule without the ids (they keep their values): the form
    // the 3G time policy reads.
    static bool readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pNode,
                                      ScheduleTimeParam& p_oScheduleTimeParam);

    static void readScheduleWeekList(const std::vector<SafePointer<XmlConfigureNode> >& p_vecWeekNodes,
                                     std::vector<ScheduleWeek>& p_vecScheduleWeekList);
    static void readScheduleTimeList(const std::vector<SafePointer<XmlConfigureNode> >& p_vecTimeNodes,
                                     std::vector<ScheduleTime>& p_vecScheduleTimeList);
    static void readScheduleTimeSegmentList(const std::vector<SafePointer<XmlConfigureNode> >& p_vecSegmentNodes,
                                            std::vector<ScheduleTimeSegment>& p_vecScheduleTimeSegmentList);

    // True when at least one "AlarmOutAction" / "AlarmPTZAction" node was found.
    static bool readAlarmOutActionList(const std::string& p_strDeviceId,
                                       const SafePointer<XmlConfigureNode>& p_pEventNode,
                                       std::vector<AlarmOutAction>& p_vecAlarmOutActionList);
    static bool readAlarmPTZActionList(const std::string& p_strDeviceId,
                                       const SafePointer<XmlConfigureNode>& p_pEventNode,
                                       std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList);

    // The list loop of an event reader: every node named p_szEventNode below
    // the root of p_oTool, read by p_fnRead into a fresh event and appended.
    // False, with the list untouched, when p_bOpened is false or the root has
    // no such node.
    template <class Event, class Read>
    static bool readEventList(bool p_bOpened, XmlConfigureTool& p_oTool, const char* p_szEventNode,
                              std::vector<Event>& p_vecEvents, Read p_fnRead)
    {
        std::vector<SafePointer<XmlConfigureNode> > vecNodes;
        if (!p_bOpened || !p_oTool.getConfigNodeList(p_szEventNode, vecNodes)) {
            return false;
        }
        for (const SafePointer<XmlConfigureNode>& pNode : vecNodes) {
            Event oEvent;
            p_fnRead(pNode, oEvent);
            p_vecEvents.push_back(oEvent);
        }
        return true;
    }

private:
    static bool readSchedule(const SafePointer<XmlConfigureNode>& p_pNode, const std::string* p_pDeviceId,
                             int p_nCameraId, ScheduleTimeParam& p_oScheduleTimeParam);
};

#endif
