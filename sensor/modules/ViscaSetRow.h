#ifndef SENSOR_MODULES_VISCASETROW_H
#define SENSOR_MODULES_VISCASETROW_H

#include "sensor/modules/ViscaRule.h"

// One id of a VISCA block's set table: the dispatch's failure line, the
// operation of the id or (null) the rule columns that say its frame, and the
// id (0: none) whose module state its frame writes as well: that id's value
// follows each set of this one.
template <class C>
struct ViscaSetRow {
    int id;
    int (C::*operation)(int);
    const char* name;
    ViscaRule::Line line;
    ViscaRule rule;
    int sameState = 0;
};

#endif
