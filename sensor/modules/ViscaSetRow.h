#ifndef SENSOR_MODULES_VISCASETROW_H
#define SENSOR_MODULES_VISCASETROW_H

#include "sensor/modules/ViscaRule.h"

// One id of a VISCA block's set table: the dispatch's failure line, and the
// operation of the id or (null) the rule columns that say its frame.
template <class C>
struct ViscaSetRow {
    int id;
    int (C::*operation)(int);
    const char* name;
    ViscaRule::Line line;
    ViscaRule rule;
};

#endif
