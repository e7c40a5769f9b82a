#ifndef SENSOR_MODULES_SONYPARAMETERROW_H
#define SENSOR_MODULES_SONYPARAMETERROW_H

#include <cstddef>

#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyBlockCommands.h"

// One parameter id of a Sony camera block controller: its set handler (a
// rule or a command of SonyBlockCommands, or an operation of the controller
// class C or its base), the text logged when the set fails, whether a
// successful set is followed by the 30 ms pause, and its reader (one of C,
// or a constant).
template <class C>
struct SonyParameterRow {
    enum FailureLine {
        kNameAndValue,  // "<name> error,value is %d"
        kNameOnly,      // the name is the whole line ("setDTNTime_H failed")
        kNoLine
    };

    typedef int (SonyBlockCommands::*CommandSet)(int);
    typedef int (C::*OwnSet)(int);
    typedef int (C::*OwnGet)(int&);

    // A shared setting: a rule of the table or a handler of its own.
    struct Shared {
        Shared(const SonyBlockCommands::Rule* p_pRule) : rule(p_pRule), set(nullptr) {}
        Shared(CommandSet p_set) : rule(nullptr), set(p_set) {}

        const SonyBlockCommands::Rule* rule;
        CommandSet set;
    };

    int id;
    const char* name;
    Shared shared;
    OwnSet ownSet;
    FailureLine failureLine;
    bool pauseAfterSet;
    bool readable;
    int constant;
    OwnGet ownGet;
    const char* getName;

    // A shared setting whose read side reports p_nConstant.
    static SonyParameterRow command(int p_nId, const char* p_szName, Shared p_set, int p_nConstant)
    {
        return SonyParameterRow{p_nId, p_szName, p_set, nullptr, kNameAndValue, true, true, p_nConstant, nullptr,
                                nullptr};
    }
    // A shared setting without a read side.
    static SonyParameterRow action(int p_nId, const char* p_szName, Shared p_set, FailureLine p_line)
    {
        return SonyParameterRow{p_nId, p_szName, p_set, nullptr, p_line, true, false, 0, nullptr, nullptr};
    }
    // A shared setting whose value is read by p_get of the controller.
    static SonyParameterRow inquired(int p_nId, const char* p_szName, Shared p_set, OwnGet p_get,
                                     const char* p_szGetName)
    {
        return SonyParameterRow{p_nId, p_szName, p_set, nullptr, kNameAndValue, true, true, 0, p_get, p_szGetName};
    }
    // An operation of the controller (its own or a slot of the base), read
    // by p_get when there is one.
    static SonyParameterRow own(int p_nId, const char* p_szName, OwnSet p_set, OwnGet p_get, FailureLine p_line,
                                bool p_bPause = true)
    {
        return SonyParameterRow{p_nId, p_szName, Shared(static_cast<CommandSet>(nullptr)), p_set, p_line, p_bPause,
                                p_get != nullptr, 0, p_get, nullptr};
    }

    // An id of the family table that the block does not have.
    static SonyParameterRow none(int p_nId)
    {
        return own(p_nId, nullptr, nullptr, nullptr, kNoLine);
    }
    bool isNone() const
    {
        return name == nullptr && shared.rule == nullptr && shared.set == nullptr && ownSet == nullptr && !readable;
    }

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
        if (row == nullptr || (row->shared.rule == nullptr && row->shared.set == nullptr && row->ownSet == nullptr)) {
            return -1;
        }
        int result = 0;
        if (row->shared.rule != nullptr) {
            result = p_commands.apply(*row->shared.rule, p_nValue);
        } else if (row->shared.set != nullptr) {
            result = (p_commands.*(row->shared.set))(p_nValue);
        } else {
            result = (p_controller.*(row->ownSet))(p_nValue);
        }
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
    static int get(C& p_controller, const SonyParameterRow* p_table, std::size_t p_nCount, int p_nId, int& p_nValue)
    {
        const SonyParameterRow* row = find(p_table, p_nCount, p_nId);
        if (row == nullptr || !row->readable) {
            return 0;
        }
        int result = 1;
        if (row->ownGet != nullptr) {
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
