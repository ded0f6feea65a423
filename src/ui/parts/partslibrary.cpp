// The entry of the parts library that the program loads when one of its parts is first
// asked for (see windowparts.h).
#include "ondemandparts.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const lacunex::WindowParts *lacunexWindowParts()
{
    return &lacunex::onDemandParts();
}
