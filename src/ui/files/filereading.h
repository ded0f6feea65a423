#pragma once

#include <QString>

#include <string>

class QWidget;

namespace lacunex {

namespace posfile {
class PositionsFileReader;
}

// How reading a file in the window ended.
enum class ReadingOutcome {
    Read,      // the positions are complete
    Failed,    // the system reported an error, given in `error`
    Cancelled, // the user stopped it
};

// Reads an opened file to its end without freezing the window: pending events are handled
// between pieces, and once reading has taken half a second a window-modal progress dialog
// naming the file shows how far it got and offers to cancel. Until that dialog shows, the
// user's input waits, so no other command runs in between.
ReadingOutcome readWithProgress(posfile::PositionsFileReader &reader, const QString &fileName,
                                QWidget *parent, std::string &error);

} // namespace lacunex
