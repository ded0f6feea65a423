#pragma once

#include <thread>

namespace lacunex {

// Reads the system's font configuration on a thread of its own while the application
// connects to the display: the window's first text needs it, and reading it (dozens of
// configuration files) is the longest single step of a start. Qt finds it read and does
// not read it again. Does nothing where Qt does not use fontconfig.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    // Waits until the configuration is read; call it before the first widget with text.
    void wait();

private:
    std::thread reader_;
};

} // namespace lacunex
