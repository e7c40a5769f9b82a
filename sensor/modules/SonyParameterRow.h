#ifndef SENSOR_MODULES_SONYPARAMETERROW_H
#define SENSOR_MODULES_SONYPARAMETERROW_H

#include <cstddef>

#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyBlockCommands.h"

// One parameter id of a Sony camera block controller: its set handler (a
// shared command of SonyBlockCommands or an operation of the controller
// class C), the text logged when the set fails, whether a successful set is
// followed by the 30 ms pause, and its reader (a shared one, one of C, or a
// constant).
template <class C>
struct SonyParameterRow {
    enum FailureLine {
        kNameAndValue,  // "<name> error,value is %d"
        kNameOnly,      // the name is the whole line ("setDTNTime_H failed")
        kNoLine
    };

    int id;
    const char* name;
    int (SonyBlockCommands::*commandSet)(int);
    int (C::*ownSet)(int);
    FailureLine failureLine;
    bool pauseAfterSet;
    bool readable;
    int constant;
    int (SonyBlockCommands::*commandGet)(int&);
    int (C::*ownGet)(int&);
    const char* getName;

    static const SonyParameterRow* find(const SonyParameterRow* p_table, std::size_t p_nCount, int p_nId)
    {
        for (std::size_t i = 0; i < p_nCount; ++i) {
            if (p_table[i].id == p_nId) {
                return &p_table[i];
            }
        }
        return nullptr;
    }

    // The set side of one id once the status and the base have passed it:
    // -1 for an id without a handler, 0 (logged) when the handler failed,
    // 1 after the pause when it succeeded.
    static int set(C& p_controller, SonyBlockCommands& p_commands, const SonyParameterRow* p_table,
                   std::size_t p_nCount, int p_nId, int p_nValue)
    {
        const SonyParameterRow* row = find(p_table, p_nCount, p_nId);
        if (row == nullptr || (row->commandSet == nullptr && row->ownSet == nullptr)) {
            return -1;
        }
        const int result = row->commandSet != nullptr ? (p_commands.*(row->commandSet))(p_nValue)
                                                      : (p_controller.*(row->ownSet))(p_nValue);
        if (result == 0) {
            if (row->failureLine == kNameAndValue) {
                p_controller.ErrorPrintf("%s error,value is %d", row->name, p_nValue);
            } else if (row->failureLine == kNameOnly) {
                p_controller.ErrorPrintf("%s", row->name);
            }
            return 0;
        }
        if (row->pauseAfterSet) {
            SensorWait::wait(DrovelTime(0, 30000));
        }
        return 1;
    }

    // The read side of one id: 0 for an id without a reader or a failed
    // reader (logged), 1 after the pause otherwise.
    static int get(C& p_controller, SonyBlockCommands& p_commands, const SonyParameterRow* p_table,
                   std::size_t p_nCount, int p_nId, int& p_nValue)
    {
        const SonyParameterRow* row = find(p_table, p_nCount, p_nId);
        if (row == nullptr || !row->readable) {
            return 0;
        }
        int result = 1;
        if (row->commandGet != nullptr) {
            result = (p_commands.*(row->commandGet))(p_nValue);
        } else if (row->ownGet != nullptr) {
            result = (p_controller.*(row->ownGet))(p_nValue);
        } else {
            p_nValue = row->constant;
        }
        if (result == 0) {
            p_controller.ErrorPrintf("%s error,value is %d", row->getName != nullptr ? row->getName : "get",
                                     p_nValue);
            return 0;
        }
        SensorWait::wait(DrovelTime(0, 30000));
        return 1;
    }
};

#endif
