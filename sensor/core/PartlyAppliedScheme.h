#ifndef SENSOR_CORE_PARTLYAPPLIEDSCHEME_H
#define SENSOR_CORE_PARTLYAPPLIEDSCHEME_H

#include <map>
#include <set>

#include "technic/DVMutex.h"

// What the cache holds after a scheme switch that stopped at a pair the
// module refused: the scheme's own values for the pairs applied before it,
// the host's for the pairs the host changed since (or while the switch ran),
// and the previous scheme's for every other pair. Those settled ids are what
// flush may take from the cache; the rest stays as the scheme's file holds
// it, until the scheme is applied whole.
class PartlyAppliedScheme {
public:
    PartlyAppliedScheme();
    ~PartlyAppliedScheme();

    // A switch starts sending its pairs: the host's sets are noted until it
    // ends (begin, or switchEnds once it applied its scheme whole).
    void switchStarts();
    // A switch applied p_setApplied and stopped; what was settled before is
    // no longer of this scheme, but the host's changes made while the switch
    // ran are settled with the pairs it applied. p_nStoppedId: the id of the
    // pair it stopped at; p_mapFile: the scheme's file. True when the host
    // set a parameter while the switch ran.
    bool begin(const std::set<int>& p_setApplied, int p_nStoppedId, const std::map<int, int>& p_mapFile);
    // The host set a parameter (to any value); noted while a switch runs.
    void hostSet();
    // The host changed p_nId, the cache holds its value: settled while a
    // partial switch is open, noted while a switch runs; nothing otherwise.
    void settle(int p_nId);
    // The cache holds the scheme's own values for p_setIds (applied again by
    // a reset); nothing while no partial switch is open.
    void settleApplied(const std::set<int>& p_setIds);
    // The scheme was applied whole.
    void end();
    // A switch applied its scheme whole (called after end).
    void switchEnds();
    // True while a partial switch is open, with its settled ids.
    bool settledIds(std::set<int>& p_setIds);
    // True while a partial switch is open that stopped at p_nId's pair and
    // p_nId is not settled since.
    bool stoppedAt(int p_nId);
    // True while a partial switch is open, no switch sends its pairs and
    // p_nId is not settled, with the value the scheme's file holds for it
    // (what a flush keeps).
    bool keptValue(int p_nId, int& p_nValue);

private:
    PartlyAppliedScheme(const PartlyAppliedScheme&) = delete;
    PartlyAppliedScheme& operator=(const PartlyAppliedScheme&) = delete;

    void countSwitchEnded();

    DVMutex m_objMutex;
    bool m_bOpen;
    std::set<int> m_setSettled;
    int m_nStoppedId;
    std::map<int, int> m_mapFile;
    // Switches sending their pairs now, and what the host did meanwhile.
    int m_nSwitches;
    bool m_bHostSet;
    std::set<int> m_setHostChanged;
};

#endif
