#ifndef SENSOR_MODULES_VISCAGETROW_H
#define SENSOR_MODULES_VISCAGETROW_H

#include "sensor/modules/ViscaRule.h"

// One id of a VISCA block's get table: the getter of the id, or (null) the
// fixed value reported without asking the block.
template <class C>
struct ViscaGetRow {
    int id;
    int (C::*getter)(int&);
    const char* name;
    ViscaRule::Line line;
    int fixed = 0;
};

#endif
