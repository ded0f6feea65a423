#include "fontconfiguration.h"

#ifdef LACUNEX_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace lacunex {

FontConfigurationReader::FontConfigurationReader()
{
#ifdef LACUNEX_HAS_FONTCONFIG
    // FcInit loads the configuration once for the whole process; a second call, Qt's,
    // finds it loaded.
    reader_ = std::thread([] { (void)FcInit(); });
#endif
}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace lacunex
