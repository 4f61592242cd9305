#pragma once

namespace nursery::diapers {

/// The table's numbers among the rooms' hints. The napkin has its own.
enum HintId {
    kOpenFirstTabHint = 15,
    kOpenSecondTabHint,
    kOpenFrontHint,
    kThrowAwayHint,
    kCloseFirstTabHint,
    kCloseSecondTabHint,
    kCleanDiaperHint,
    kCloseFrontHint,
    kTowelHint = 34,
};

}  // namespace nursery::diapers
