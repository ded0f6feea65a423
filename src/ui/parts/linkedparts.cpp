// Programs that link the parts (tests, benchmarks) use them as linked, without loading
// the parts library.
#include "ondemandparts.h"

namespace {

struct LinkedPartsInUse {
    LinkedPartsInUse() { lacunex::useWindowParts(lacunex::onDemandParts()); }
};

const LinkedPartsInUse linkedPartsInUse;

} // namespace
