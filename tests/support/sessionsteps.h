#pragma once

// The steps a session's commands are made of, for tests that put a session into a state
// no command reaches alone (the fast search's own mode, an unknown mode, a new set
// without the count setting).

#include "session.h"

namespace lacunex {

struct SessionSteps {
    static void setMode(Session &session, Mode mode) { session.setMode(mode); }
    static void newPositions(Session &session, std::int32_t count) { session.newPositions(count); }
};

} // namespace lacunex
