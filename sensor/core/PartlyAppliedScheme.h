#ifndef SENSOR_CORE_PARTLYAPPLIEDSCHEME_H
#define SENSOR_CORE_PARTLYAPPLIEDSCHEME_H

#include <set>

#include "technic/DVMutex.h"

// What the cache holds after a scheme switch that stopped at a pair the
// module refused: the scheme's own values for the pairs applied before it,
// the host's for the pairs the host changed since, and the previous
// scheme's for every other pair. Those settled ids are what flush may take
// from the cache; the rest stays as the scheme's file holds it, until the
// scheme is applied whole.
class PartlyAppliedScheme {
public:
    PartlyAppliedScheme();
    ~PartlyAppliedScheme();

    // A switch applied p_setApplied and stopped; what was settled before is
    // no longer of this scheme.
    void begin(const std::set<int>& p_setApplied);
    // The cache holds a value of the scheme or the host for p_nId; nothing
    // while no partial switch is open.
    void settle(int p_nId);
    // The scheme was applied whole.
    void end();
    // True while a partial switch is open, with its settled ids.
    bool settledIds(std::set<int>& p_setIds);

private:
    PartlyAppliedScheme(const PartlyAppliedScheme&) = delete;
    PartlyAppliedScheme& operator=(const PartlyAppliedScheme&) = delete;

    DVMutex m_objMutex;
    bool m_bOpen;
    std::set<int> m_setSettled;
};

#endif
